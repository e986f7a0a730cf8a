#pragma once

#include <memory>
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
constexpr std::string_view BLOOM_COMPOSE = "Engine/BloomCompose";

/// None for any other name.
std::shared_ptr<Shader> Find(std::string_view name);
/// The run's shared material of a built-in shader.
const std::shared_ptr<Material>& MaterialOf(std::string_view name);

}  // namespace BuiltinShaders
}  // namespace Engine
