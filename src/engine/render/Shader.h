#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Engine {

class GlProgram;

/// How a shader's premultiplied result is combined with what is already there.
enum class BlendMode { Alpha, Additive, Multiply, Erase, Replace };

/// A GLSL function `vec4 Shade()` with its properties and options; docs/authoring.md has the format.
/// The shader "A/B" is the file Shaders/A/B.glsl, or one of the engine's own.
class Shader : public Asset {
public:
    /// Texture times colour times "_Color", under each blend mode that sprites need.
    static constexpr std::string_view DEFAULT = "Sprites/Default";
    static constexpr std::string_view ADDITIVE = "Sprites/Additive";
    static constexpr std::string_view MULTIPLY = "Sprites/Multiply";
    /// Blurs what lies behind in the same target by "_Size", then draws as the default does.
    static constexpr std::string_view BACKDROP_BLUR = "UI/BackdropBlur";

    /// A blur whose radius, in pixels, is a property's value times a factor.
    struct BlurOption {
        std::string Property;
        float PixelsPerUnit = 1;
    };

    /// What the source's `#pragma` lines ask for.
    struct Options {
        BlendMode Blend = BlendMode::Alpha;
        /// The result's alpha is that of the main texture, the vertex colour and "_Color" multiplied.
        bool KeepsAlpha = false;
        /// The result may show something where the main texture is transparent, as a glow does.
        bool Spreads = false;
        /// Every texture is read at `vUv` alone, so a change in part of one changes only the pixels that show it. With
        /// a prepass, its picture is read so too, and the main texture within the prepass's reach.
        bool ReadsInPlace = false;
        std::optional<BlurOption> Blur;      ///< Of the main texture, for `Blurred(uv)`.
        std::optional<BlurOption> Backdrop;  ///< Of the target, before the draw.
        int PrepassDivisor = 0;              ///< Above 0, `Prepass()` runs first, at reduced size.
        /// How far from `vUv` the prepass may read the main texture: on either axis, no farther than a component of a
        /// property times a factor, as a share of the texture's height. Then a change in part of that texture needs
        /// the prepass made again only within that reach of it.
        struct Reach {
            std::string Property;
            int Component = 0;
            float HeightsPerUnit = 0;
        };
        std::optional<Reach> PrepassReach;
        /// `Shade()` passes the picture through `FinishBloom(scene)` before its colour. By itself that gives the
        /// picture back; when the shader draws a camera's picture, the camera's bloom may fill it with its last pass.
        bool FinishesBloom = false;
    };

    /// None when there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// Reads the declarations, and throws an error with the line when one is wrong.
    /// The code is compiled when it is first drawn with.
    Shader(std::string name, std::string source);

    const std::string& ShaderName() const { return m_shaderName; }
    const Options& GetOptions() const { return m_options; }
    bool HasProperty(std::string_view name) const;
    /// Zero unless the source gives a default.
    Vec4 DefaultOf(std::string_view name) const;

    /// These compile on first use, and throw the compiler's message.
    void Compile() const;
    const GlProgram& Program() const;
    const GlProgram& PrepassProgram() const;

    /// For a shader that finishes the bloom: the same shader, whose `FinishBloom()` has the given stages of the
    /// bloom's last pass (BuiltinShaders::BloomStages). Made once for each set of stages.
    const std::shared_ptr<Shader>& FinishingBloom(std::uint8_t stages) const;

private:
    void ReadDeclarations(const std::string& source);
    std::string CompiledSource() const;
    void ReadUniform(std::istream& words);
    void ReadPragma(std::istream& words);
    BlurOption ReadBlurOption(std::istream& words) const;
    Options::Reach ReadPrepassReach(std::istream& words) const;
    std::string ReadPropertyName(std::istream& words) const;

    std::string m_shaderName;
    std::string m_source;
    Options m_options;
    std::map<std::string, Vec4, std::less<>> m_defaults;  ///< One entry for each property.
    mutable const GlProgram* m_program = nullptr;
    mutable const GlProgram* m_prepassProgram = nullptr;
    std::string m_finish;  ///< The `FinishBloom()` that comes before the source, when it finishes the bloom.
    mutable std::array<std::shared_ptr<Shader>, 16> m_finishing;
};

}  // namespace Engine
