#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "bake/FileIo.h"

namespace Bake {

using Json = nlohmann::ordered_json;

/// Throws, with the line, when the file is not JSON.
inline Json ReadJson(const std::filesystem::path& file) { return Json::parse(ReadFile(file)); }

/// Throws unless `object` is an object whose members all have one of these names.
inline void ExpectMembers(const Json& object, std::initializer_list<std::string_view> names) {
    if (!object.is_object()) {
        throw std::runtime_error("expected an object, not " + object.dump());
    }
    for (const auto& member : object.items()) {
        if (std::ranges::find(names, member.key()) == names.end()) {
            throw std::runtime_error("unknown field \"" + member.key() + "\"");
        }
    }
}

/// Overwrites `value` when the object has the member.
template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    try {
        value = object.value(name, value);
    } catch (const Json::exception& error) {
        throw std::runtime_error(std::string(name) + ": " + error.what());
    }
}

}  // namespace Bake
