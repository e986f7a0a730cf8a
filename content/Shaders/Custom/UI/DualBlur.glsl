// Blurs a whole view evenly. The engine shrinks the view and blurs the small copy.
uniform float _Offset;
#pragma blur _Offset 5
#pragma keeps_alpha

vec4 Shade() {
    return Blurred(vUv) * vColor;
}
