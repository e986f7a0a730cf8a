#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace Engine {

/// Where the parts of a sprite sheet, or the props of a room, were drawn. As a resource it is the folder that holds
/// their sprites.
class SheetLayout : public Asset {
public:
    struct Part {
        Vec3 Position{0};  ///< Of its centre, from the middle of the page or of the room.
        Vec2 Size{0};
        float Yaw = 0;
        int Order = 0;  ///< Higher ones were drawn later.

        static void Reflect(TypeBuilder<Part>& type);
    };
    using Parts = std::map<std::string, Part, std::less<>>;

    explicit SheetLayout(Parts parts) : m_parts(std::move(parts)) {}

    /// Null when there is no part of that name.
    const Part* Find(std::string_view name) const;

private:
    Parts m_parts;
};

}  // namespace Engine
