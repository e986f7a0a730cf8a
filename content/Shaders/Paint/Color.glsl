// One stamp of gouache. The paper's tooth belongs to the page, so overlapping stamps fill it in towards the middle of
// a stroke and leave its edge dry. The bristles belong to the stamp, whose x axis runs along the stroke.
uniform sampler2D _RegionTex;
uniform vec4 _ClickColor;
uniform float _IsMasked;  // 1: paints only where the region map has the click colour.

float Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

float Noise(vec2 place) {
    vec2 cell = floor(place);
    vec2 share = smoothstep(0.0, 1.0, place - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), share.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), share.x), share.y);
}

vec4 Shade() {
    float tooth = 0.6 * Noise(gl_FragCoord.xy / 3.5) + 0.4 * Noise(gl_FragCoord.xy / 15.0);
    float bristle = Noise(vec2(vUv.y * 22.0, 0.5));
    float radius = length(vUv * 2.0 - 1.0);
    float cover = 0.8 * smoothstep(0.0, 0.3, 1.0 - radius - 0.24 * tooth - 0.08 * bristle);

    ivec2 mapSize = textureSize(_RegionTex, 0);
    vec4 region = texelFetch(_RegionTex, clamp(ivec2(vUv2 * vec2(mapSize)), ivec2(0), mapSize - 1), 0);
    float isInside = step(distance(region.rgb, _ClickColor.rgb), 0.01) * step(0.5, region.a);

    vec3 paint = min(vColor.rgb * (0.92 + 0.11 * bristle + 0.05 * tooth), vColor.a);
    return vec4(paint, vColor.a) * cover * mix(1.0, isInside, _IsMasked);
}
