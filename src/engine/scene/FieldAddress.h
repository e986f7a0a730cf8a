#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A reflected field of one object, as content names it: "Image.color", or without a class one of the object
/// itself or of its transform ("active", "position"). What follows the field ("color.a") is left in `rest`.
struct FieldAddress {
    Ref<Object> owner;  ///< None when the object lacks the component.
    const FieldInfo* field = nullptr;
    std::string rest;

    /// Throws a `ContentError` for an unknown class or field.
    static FieldAddress Find(SceneObject& object, std::string_view text);
    /// 0 to 3 for "x", "y", "z", "w" and for "r", "g", "b", "a"; none for any other name.
    static std::optional<int> ChannelOf(std::string_view name);
};

}  // namespace Engine
