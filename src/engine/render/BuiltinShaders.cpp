/*
 * Keeps the engine's own shaders as GLSL text and joins the pieces into complete sources.
 * `Library` turns each named source into a shader with one shared material, which `Find()` and
 * `MaterialOf()` look up by name. Bloom's last pass is built apart from these, once for each
 * combination of stage bits, and `BloomCompose()` picks one by using those bits as an index. The
 * order in which pieces are joined matters, since defines and helper functions must come before
 * the code that uses them.
 */
#include "engine/render/BuiltinShaders.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Engine::BuiltinShaders {
namespace {

constexpr const char* SPRITE_SOURCE = R"(
uniform vec4 _Color;
#pragma keeps_alpha
vec4 Shade() { return texture(_MainTex, vUv) * vColor * Premultiply(_Color); }
)";

constexpr const char* BACKDROP_BLUR_OPTIONS = R"(
uniform float _Size;
#pragma backdrop _Size 4
)";

// Leaves out `vColor`, so the colours of the vertices have no effect on a copy.
constexpr const char* COPY_SOURCE = R"(
#pragma keeps_alpha
vec4 Shade() { return texture(_MainTex, vUv); }
)";

// Replace, so that a mask's shape counts whatever the alpha of its vertices.
constexpr const char* MASK_SOURCE = R"(
#pragma blend Replace
vec4 Shade() {
    if (texture(_MainTex, vUv).a < 0.5) discard;
    return vec4(0.0);
}
)";

// Samples by the pixel's place in the target rather than by `vUv`, so the texture spans the whole
// target and the shape drawn merely chooses which part shows. In a target 400 wide, the pixel
// centre at 100.5 reads u = 0.25125.
constexpr const char* BACKDROP_SOURCE = R"(
vec4 Shade() { return texture(_MainTex, gl_FragCoord.xy * _TargetSize.zw); }
)";

// Four bilinear taps average the 4x4 texels under a pixel of a target a quarter the size.
constexpr const char* AVERAGE_FUNCTION = R"(
vec4 Average() {
    vec2 reach = 0.25 * _TargetSize.zw;
    return 0.25 * (texture(_MainTex, vUv - reach) + texture(_MainTex, vUv + reach) +
                   texture(_MainTex, vUv + vec2(reach.x, -reach.y)) +
                   texture(_MainTex, vUv + vec2(-reach.x, reach.y)));
}
)";

// Compiles only with `AVERAGE_FUNCTION` in front of it, as does the bright pass below.
constexpr const char* SHRINK_SOURCE = R"(
vec4 Shade() { return Average(); }
)";

// A nine-texel bell along _Step, folded into five bilinear taps.
constexpr const char* GAUSSIAN_SOURCE = R"(
uniform vec2 _Step;
vec4 Pair(float texels) {
    return texture(_MainTex, vUv - _Step * texels) + texture(_MainTex, vUv + _Step * texels);
}
vec4 Shade() { return texture(_MainTex, vUv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703; }
)";

// Scales a colour by how far its brightness exceeds the threshold: with a threshold of 0.8, a
// brightness of 0.9 keeps half the colour and 0.8 or less gives black. The floor of 0.01 avoids a
// division by zero at a threshold of 1.
constexpr const char* BLOOM_BRIGHT_SOURCE = R"(
uniform vec3 _Luma;
uniform float _Threshold;
vec4 Shade() {
    vec3 color = Average().rgb;
    float excess = (dot(color, _Luma) - _Threshold) / max(1.0 - _Threshold, 0.01);
    return vec4(color * clamp(excess, 0.0, 1.0), 1.0);
}
)";

// A stage that is off would leave every value as it is, so each set of stages has a shader of its own without the
// others, which spares software drawing most of its work on the full-screen pass.
constexpr const char* BLOOM_FINISH_SOURCE = R"(
uniform sampler2D _GlowTex;
uniform vec3 _Glow;
uniform vec3 _Luma;
uniform vec4 _Colorize;
uniform vec4 _Vignette;
uniform vec2 _VignetteRamp;
uniform vec2 _Levels;
vec4 FinishBloom(vec4 scene) {
    vec3 color = scene.rgb;
#ifdef GLOW
    // Screened rather than added, so that pale walls keep their detail.
    color += min(texture(_GlowTex, vUv).rgb * _Glow, 1.0) * (1.0 - scene.rgb);
#endif
#ifdef COLORIZE
    color = mix(color, dot(color, _Luma) * _Colorize.rgb, _Colorize.a);
#endif
#ifdef LEVELS
    color = color * _Levels.x + _Levels.y * scene.a;
#endif
#ifdef VIGNETTE
    float edge = clamp((length(vUv * 2.0 - 1.0) - _VignetteRamp.x) * _VignetteRamp.y, 0.0, 1.0);
    color = mix(color, _Vignette.rgb * scene.a, edge * edge * (3.0 - 2.0 * edge) * _Vignette.a);
#endif
    return vec4(color, scene.a);
}
)";

// `FinishBloom()` and the defines come from `BloomFinish()`, whose text goes first. SHOWN is
// tested here and not in that function, because it concerns the vertex colour.
constexpr const char* BLOOM_COMPOSE_SOURCE = R"(
#pragma keeps_alpha
#pragma reads_in_place
vec4 Shade() {
#ifdef SHOWN
    // Drawn by the image that shows the picture, in its colour, as the default material would draw it.
    return FinishBloom(texture(_MainTex, vUv)) * vColor;
#else
    return FinishBloom(texture(_MainTex, vUv));
#endif
}
)";

// A name's index is its bit in `BloomStages`, so LEVELS at index 2 matches `BLOOM_LEVELS`, 4. The
// names must also match the `#ifdef` tests in the sources. Each further name doubles the number of
// shaders made for the last pass, now 32.
constexpr std::array<std::string_view, 5> BLOOM_STAGE_NAMES{"GLOW", "COLORIZE", "LEVELS", "VIGNETTE", "SHOWN"};

/// The name of each stage that is on, between the two texts.
std::string EachStage(BloomStages stages, std::string_view before, std::string_view after) {
    std::string text;
    // Stages 5 sets bits 0 and 2, which gives "+GLOW+LEVELS" for a name, or two `#define` lines
    // for a source. Bits beyond the last name are ignored.
    for (std::size_t stage = 0; stage < BLOOM_STAGE_NAMES.size(); ++stage) {
        if ((stages & (1U << stage)) != 0) {
            text.append(before).append(BLOOM_STAGE_NAMES[stage]).append(after);
        }
    }
    return text;
}

// The suffix gives each set a name of its own; with no stages it is empty and the name is plain
// `BLOOM_COMPOSE`.
std::shared_ptr<Shader> MakeBloomCompose(BloomStages stages) {
    return std::make_shared<Shader>(std::string(BLOOM_COMPOSE) + BloomStagesName(stages),
                                    BloomFinish(stages) + BLOOM_COMPOSE_SOURCE);
}

/// The built-in shaders of a run, each with its shared material.
struct Library {
    Library() {
        // Copied into strings because two `const char*` cannot be joined with `+`.
        const std::string sprite = SPRITE_SOURCE;
        const std::string average = AVERAGE_FUNCTION;
        Add(Shader::DEFAULT, sprite);
        Add(Shader::ADDITIVE, sprite + "#pragma blend Additive\n");
        Add(Shader::MULTIPLY, sprite + "#pragma blend Multiply\n");
        Add(Shader::BACKDROP_BLUR, sprite + BACKDROP_BLUR_OPTIONS);
        Add(COPY, COPY_SOURCE);
        Add(MASK, MASK_SOURCE);
        Add(BACKDROP, BACKDROP_SOURCE);
        Add(SHRINK, average + SHRINK_SOURCE);
        Add(GAUSSIAN, GAUSSIAN_SOURCE);
        Add(BLOOM_BRIGHT, average + BLOOM_BRIGHT_SOURCE);
        // The counter has eight bits, so the loop ends only with seven names or fewer: eight would
        // make 256 sets, a value it cannot reach.
        for (BloomStages stages = 0; stages < BloomComposes.size(); ++stages) {
            BloomComposes[stages] = MakeBloomCompose(stages);
        }
    }

    // The map's key is the view itself, not a copy of its characters, so the text behind `name`
    // must outlive the library.
    void Add(std::string_view name, std::string source) {
        Materials[name] = std::make_shared<Material>(std::make_shared<Shader>(std::string(name), std::move(source)));
    }

    std::map<std::string_view, std::shared_ptr<Material>> Materials;
    std::array<std::shared_ptr<Shader>, 1U << BLOOM_STAGE_NAMES.size()> BloomComposes;
};

}  // namespace

// Bloom's last-pass shaders are not in this map, so their names give null here.
std::shared_ptr<Shader> Find(std::string_view name) {
    const auto& materials = Runtime::Service<Library>().Materials;
    const auto found = materials.find(name);
    return found != materials.end() ? found->second->GetShader() : nullptr;
}

// Unlike `Find()`, throws `std::out_of_range` for an unknown name. The reference points into the
// library's map.
const std::shared_ptr<Material>& MaterialOf(std::string_view name) {
    return Runtime::Service<Library>().Materials.at(name);
}

std::string BloomStagesName(BloomStages stages) { return EachStage(stages, "+", ""); }

std::string BloomFinish(BloomStages stages) {
    // The defines go first, since the preprocessor reads them in order; with no stages there are
    // none, and `FinishBloom()` compiles to returning its input.
    std::string source = EachStage(stages, "#define ", "\n");
    if ((stages & BLOOM_GLOW) != 0) {
        source += "#pragma spreads\n";  // The glow reaches past what was drawn.
    }
    return source + BLOOM_FINISH_SOURCE;
}

// Throws `std::out_of_range` for a value of 32 or more.
const std::shared_ptr<Shader>& BloomCompose(BloomStages stages) {
    return Runtime::Service<Library>().BloomComposes.at(stages);
}

}  // namespace Engine::BuiltinShaders
