#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The named layers in which renderers and canvases are sorted, back to front, as listed in the
/// resource "Settings/SortingLayers". A layer's id is also its sorting value: "Default" is 0, and
/// the layers listed before it are negative.
namespace Engine::SortingLayers {

constexpr std::string_view DEFAULT_NAME = "Default";

/// None when no layer has the name.
std::optional<int> Find(std::string_view name);
/// Throws when no layer has the name.
int IdOf(std::string_view name);
/// Empty when no layer has the id.
std::string NameOf(int id);

}  // namespace Engine::SortingLayers
