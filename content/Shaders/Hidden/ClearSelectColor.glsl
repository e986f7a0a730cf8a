// A painting without one region's paint (_ClipMode 1), or that paint alone (-1).
uniform sampler2D _PaintingTex;
uniform sampler2D _GrayScale;
uniform vec4 _SelectedColor;
uniform float _ClipMode;

vec4 Shade() {
    vec4 region = texture(_GrayScale, vUv);
    bool isSelected = region.a > 0.5 && distance(region.rgb, _SelectedColor.rgb) < 0.01;
    return isSelected == (_ClipMode < 0.0) ? texture(_PaintingTex, vUv) : vec4(0);
}
