// Cooks a picture of food: pale at 0, golden at 0.5, nearly burnt at 1.
uniform float _ChangeA;
uniform vec4 _Golden;
#pragma default _Golden 0.96 0.72 0.42 1

const vec3 BURNT = vec3(0.55, 0.38, 0.28);

vec4 Shade() {
    vec3 tint = mix(vec3(1.0), _Golden.rgb, smoothstep(0.0, 0.5, _ChangeA));
    tint = mix(tint, _Golden.rgb * BURNT, smoothstep(0.5, 1.0, _ChangeA));
    return texture(_MainTex, vUv) * vec4(tint, 1.0) * vColor;
}
