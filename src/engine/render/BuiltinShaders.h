#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Material;
class Shader;

/// The shaders that the engine cannot draw without, and which therefore do not come from content.
namespace BuiltinShaders {

constexpr std::string_view COPY = "Engine/Copy";
constexpr std::string_view MASK = "Engine/Mask";
constexpr std::string_view BACKDROP = "Engine/Backdrop";
constexpr std::string_view SHRINK = "Engine/Shrink";
constexpr std::string_view GAUSSIAN = "Engine/Gaussian";
constexpr std::string_view BLOOM_BRIGHT = "Engine/BloomBright";
constexpr std::string_view BLOOM_COMPOSE = "Engine/BloomCompose";  ///< Only through BloomCompose().

/// None for any other name.
std::shared_ptr<Shader> Find(std::string_view name);
/// The run's shared material of a built-in shader.
const std::shared_ptr<Material>& MaterialOf(std::string_view name);

/// The stages of a bloom's last pass, which adds the glow and grades the picture.
using BloomStages = std::uint8_t;
constexpr BloomStages BLOOM_GLOW = 1;
constexpr BloomStages BLOOM_COLORIZE = 2;
constexpr BloomStages BLOOM_LEVELS = 4;
constexpr BloomStages BLOOM_VIGNETTE = 8;
/// Not a stage of the picture: the pass draws it onto what lies under the image that shows it.
constexpr BloomStages BLOOM_SHOWN = 16;
/// BLOOM_COMPOSE with only the given stages; the others are left out as they would change nothing.
const std::shared_ptr<Shader>& BloomCompose(BloomStages stages);
/// GLSL that defines `vec4 FinishBloom(vec4 scene)`: the given stages of the last pass, applied to a picture as
/// it is drawn; with none it gives the picture back. Its properties are those that the bloom sets.
std::string BloomFinish(BloomStages stages);
/// "+GLOW+LEVELS" and so on, to tell the shaders of each set of stages apart.
std::string BloomStagesName(BloomStages stages);

}  // namespace BuiltinShaders
}  // namespace Engine
