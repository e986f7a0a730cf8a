#pragma once

#include "framework/Orvin.h"

/// A one-line dump of a reflected object's fields.
namespace ObjectHelper {

std::string ToString(const Engine::TypeInfo& type, Engine::Instance instance);

template <class T>
std::string ToString(const T* object) {
    if (!object) {
        return "(null)";
    }
    if constexpr (std::derived_from<T, Engine::Object>) {
        return ToString(object->GetTypeInfo(), *object);
    } else {
        return ToString(Engine::TypeOf<T>(), *object);
    }
}

/// Logs the dump and gives it back.
template <class T>
std::string PrintMeAll(const T* object) {
    std::string dump = ToString(object);
    Engine::Log::Write(Engine::LogLevel::Info, dump);
    return dump;
}

}  // namespace ObjectHelper
