// Keeps the area around a centre sharp, and blurs more and more towards the edges.
uniform vec4 _GoldenRot;  // The golden angle's rotation: cos, sin, -sin, cos.
uniform vec4 _Gradient;   // The centre's offset (-1 to 1), and how fast the blur grows from it.
uniform vec4 _Params;     // Samples, radius, 1 / screen width, 1 / screen height.
#pragma prepass 4
// The prepass reads within the radius times HEIGHTS_PER_UNIT of the screen's height, the views being the screen's shape;
// the rest reads in place.
#pragma prepass_reach _Params.y 0.016
#pragma reads_in_place
#pragma keeps_alpha
#pragma finishes_bloom

const float HEIGHTS_PER_UNIT = 0.016;  // A radius of 1, as a share of the screen's height.
const float SHARP_UNTIL = 0.04;
const float BLURRED_FROM = 0.4;

float Strength() {
    vec2 fromCentre = vUv * 2.0 - 1.0 - _Gradient.xy;
    return min(dot(fromCentre, fromCentre) * _Gradient.z, 1.0);
}

vec4 Prepass() {
    float samples = max(_Params.x, 1.0);
    vec2 arm = vec2(0.0, _Params.y * Strength() * HEIGHTS_PER_UNIT / _Params.w);
    vec4 sum = vec4(0.0);
    for (float index = 0.5; index < samples; index += 1.0) {
        arm = mat2(_GoldenRot) * arm;
        sum += textureLod(_MainTex, vUv + arm * sqrt(index / samples) * _Params.zw, 0.0);
    }
    return sum / samples;
}

// The room's grading is done here, after the blur: it changes each pixel by a rule that varies only slowly across
// the screen, so the blur of a graded room and the grading of a blurred one look the same.
vec4 Shade() {
    float share = smoothstep(SHARP_UNTIL, BLURRED_FROM, Strength() * _Params.y);
    return FinishBloom(mix(texture(_MainTex, vUv), texture(_PrepassTex, vUv), share)) * vColor;
}
