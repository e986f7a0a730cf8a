/*
 * Splits a dotted name from content into the object that has the field, the field and whatever
 * follows it; a capital first letter marks a leading class name.
 */
#include "engine/scene/FieldAddress.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::string_view TakeName(std::string_view& text) {
    const std::string_view name = text.substr(0, text.find('.'));
    // The dot goes too: "color.a" leaves "a". Without a dot the whole text is the name, and `min`
    // keeps the cut within it.
    text.remove_prefix(std::min(name.size() + 1, text.size()));
    return name;
}

Component* FindComponent(const SceneObject& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        const TypeInfo* own = TypeInfo::Find(typeid(*component));
        if (own && own->IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

FieldAddress FieldAddress::Find(SceneObject& object, std::string_view text) {
    std::string_view name = TakeName(text);
    const TypeInfo* type = &TypeOf<SceneObject>();
    Object* owner = &object;
    if (!name.empty() && std::isupper(static_cast<unsigned char>(name.front()))) {
        type = TypeInfo::Find(name);
        if (!type) {
            throw ContentError(fmt::format("there is no type \"{}\"", name));
        }
        // This may be null. The field is looked up on the type, so a wrong field name is reported
        // even when the component is absent.
        owner = FindComponent(object, *type);
        name = TakeName(text);
    } else if (!type->FindField(name)) {
        type = &TypeOf<Transform>();
        owner = &object.GetTransform();
    }
    const FieldInfo* field = type->FindField(name);
    if (!field) {
        throw ContentError(fmt::format("{} has no field \"{}\"", type->Name(), name));
    }
    return {owner, field, std::string(text)};
}

std::optional<int> FieldAddress::ChannelOf(std::string_view name) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        // The length test is needed, as `find` would place both "" and "xy" at 0. "z" and "b" give
        // 2.
        if (name.size() == 1 && letters.find(name) != std::string_view::npos) {
            return static_cast<int>(letters.find(name));
        }
    }
    return std::nullopt;
}

}  // namespace Engine
