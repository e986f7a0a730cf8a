/*
 * Loads the layout file of a baked folder into a map from part names to their places, and
 * registers that as the way to get a SheetLayout. Find then answers from the map, which does not
 * change after construction.
 */
#include "engine/canvas/SheetLayout.h"

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

constexpr const char* LAYOUT_FILE = "Parts.layout";

std::shared_ptr<Asset> LoadLayout(const Path& folder, const std::string& resourcePath) {
    const std::optional<std::string> text = Files::Read(folder / LAYOUT_FILE);
    if (!text) {
        throw std::runtime_error("this folder was not baked from a sheet or a room");
    }
    const Json json = Json::Parse(*text);
    Reader reader(resourcePath + "/" + LAYOUT_FILE);
    SheetLayout::Parts parts;
    for (const auto& [name, part] : json.AsObject()) {
        // The index operator adds the part with its default values, and ReadValue writes into it
        // in place.
        ReadValue(parts[name], part, reader);
    }
    return std::make_shared<SheetLayout>(std::move(parts));
}

}  // namespace

REGISTER_TYPE(SheetLayout, Asset);
REGISTER_LOADER(SheetLayout, "", LoadLayout);

void SheetLayout::Part::Reflect(TypeBuilder<Part>& type) {
    type.Field("Position", &Part::Position)
        .Field("Size", &Part::Size)
        .Field("Yaw", &Part::Yaw)
        .Field("Order", &Part::Order);
}

const SheetLayout::Part* SheetLayout::Find(std::string_view name) const {
    // The map's transparent comparison takes the string_view as it is, without making a string.
    // The pointer returned stays good as long as this layout lives.
    const auto found = m_parts.find(name);
    return found == m_parts.end() ? nullptr : &found->second;
}

}  // namespace Engine
