// Shows a back layer. While _Base is 1, _Blend fades from its own texture (0) to _SubTex (1).
uniform sampler2D _SubTex;
uniform float _Blend;
uniform float _Base;
#pragma reads_in_place

vec4 Shade() {
    vec4 paint = texture(_MainTex, vUv);
    if (_Base > 0.5) {
        paint = mix(paint, texture(_SubTex, vUv), _Blend);
    }
    return paint * vColor;
}
