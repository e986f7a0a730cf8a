// One stamp that lifts paint off. All but its frayed rim leaves an alpha of exactly 0, which is what puzzles count.
#pragma blend Erase

vec4 Shade() {
    float bristle = 0.5 + 0.25 * (sin(vUv.y * 61.0) + sin(vUv.y * 23.0));
    float tooth = fract(sin(dot(floor(gl_FragCoord.xy / 2.0), vec2(12.99, 78.23))) * 4375.85);
    return vec4(smoothstep(0.0, 0.16, 1.0 - length(vUv * 2.0 - 1.0) - 0.06 * bristle - 0.07 * tooth));
}
