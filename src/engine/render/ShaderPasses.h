#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/render/DrawContext.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {
class GlProgram;
}

/// What a shader's options mean for one draw. Every state passed here has a material.
namespace Engine::ShaderPasses {

/// What the prepass made, as `Shade()` reads it.
inline constexpr std::string_view PREPASS_TEXTURE = "_PrepassTex";

/// Runs the blur and the prepass that the shader asks for, and returns their results as its inputs.
PropertyBlock Prepare(const DrawState& state);
/// For a shader that reads every texture in place but through its prepass: how far from its own texel a pixel may
/// read the main texture, in its texels, beyond the bilinear filter. Zero without a prepass; none when not known.
std::optional<float> ReachInPlace(const DrawState& state);
/// The radius of one of the shader's blurs, in pixels.
float RadiusOf(const Shader::BlurOption& blur, const DrawState& state);
/// Whether the result is opaque wherever the vertex colour is.
bool IsOpaque(const DrawState& state);
/// Whether each pixel's result shows just the texel under it, and nothing where that is transparent.
bool IsLocal(const Shader& shader);
/// Adds the values of the program's inputs in this state. False when they cannot be known beforehand, as for a
/// program that moves with time. The textures `apartFrom` count by which they are, not by their pixels.
bool AddInputs(Fingerprint& print, const GlProgram& program, const DrawState& state,
               std::span<const Texture* const> apartFrom = {});

}  // namespace Engine::ShaderPasses
