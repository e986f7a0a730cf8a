// Spreads each point over a disc, as a lens out of focus does.
uniform vec4 _GoldenRot;  // The golden angle's rotation: cos, sin, -sin, cos.
uniform vec4 _Params;     // Samples, unused, 1 / screen width, 1 / screen height.
uniform float _Radius;
#pragma prepass 4
#pragma keeps_alpha

const float PIXELS_PER_UNIT = 2.5;
const float SMALLEST_RADIUS = 4.0;  // What the prepass's reduced size blurs by itself.

vec4 Prepass() {
    float samples = max(_Params.x, 1.0);
    vec2 arm = vec2(0.0, _Radius * PIXELS_PER_UNIT);
    vec4 sum = vec4(0.0);
    for (float index = 0.5; index < samples; index += 1.0) {
        arm = mat2(_GoldenRot) * arm;
        sum += textureLod(_MainTex, vUv + arm * sqrt(index / samples) * _Params.zw, 0.0);
    }
    return sum / samples;
}

vec4 Shade() {
    float share = min(_Radius * PIXELS_PER_UNIT / SMALLEST_RADIUS, 1.0);
    return mix(texture(_MainTex, vUv), texture(_PrepassTex, vUv), share) * vColor;
}
