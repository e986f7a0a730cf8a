#pragma once

#include "framework/Orvin.h"
#include "framework/util/ObjectHelper.h"

/// The toolbox's functions for reflected records.
namespace Orvin::ExtensionMethods {

/// A copy of every reflected field and of the nodes that it owns. Assets and scene objects stay shared.
template <class T>
T DeepClone(const T& source) {
    Handles handles;
    Writer writer(&handles);
    Reader reader({}, Reader::Mode::Content, &handles);
    T copy{};
    ReadValue(copy, WriteValue(source, writer), reader);
    return copy;
}

/// A copy by way of JSON text, so only what that can say survives.
template <class T>
T DeepJsonClone(const T& source) {
    return FromJson<T>(Json::Parse(ToJson(source).Dump()));
}

/// Copies each of `T`'s fields that is not none in `source`.
template <class T>
void CopyProperties(T& target, const T& source) {
    Handles handles;
    Writer writer(&handles);
    Reader reader({}, Reader::Mode::Record, &handles);
    TypeOf<T>().Read(target, TypeOf<T>().Write(source, writer), reader);
}

template <class T>
std::string DebugDump(const T* object) {
    return ObjectHelper::PrintMeAll(object);
}

}  // namespace Orvin::ExtensionMethods
