#pragma once

#include <optional>

#include "engine/core/Files.h"
#include "services/files/Nrbf.h"

/// Keeps objects in binary object files. A class takes part with `ObjectGraph ToGraph() const` and
/// `static T FromGraph(const ObjectGraph&)`, which throws a SerializationError for anything but a sound T.
namespace Marlo::Utilities::BinaryAssetFileSystem {

constexpr std::size_t MAX_FILE_SIZE = 256 * 1024 * 1024;

/// Throws std::system_error for a file that is missing or unreadable, and a SerializationError for a damaged one.
ObjectGraph ReadGraph(const Engine::Path& path);

template <class T>
std::string SerializeObject(const T& object) {
    return Nrbf::Write(object.ToGraph());
}

/// Throws std::system_error on failure, and an older file is then still whole.
template <class T>
void SerializeObjectToFile(const T& object, const Engine::Path& path) {
    Engine::Files::Replace(path, SerializeObject(object));
}

/// None when the bytes hold no object. Throws a SerializationError for damaged ones, or for an object of another class.
template <class T>
std::optional<T> DeserializeObject(std::string_view bytes) {
    if (bytes.size() > MAX_FILE_SIZE) {
        throw SerializationError("The object is too large");
    }
    const ObjectGraph graph = Nrbf::Read(bytes);
    if (std::holds_alternative<ObjectGraph::Null>(graph.Root)) {
        return std::nullopt;
    }
    return T::FromGraph(graph);
}

/// None when the file holds no object. Throws as ReadGraph does, and for an object of another class.
template <class T>
std::optional<T> DeserializeObjectFromFile(const Engine::Path& path) {
    const ObjectGraph graph = ReadGraph(path);
    if (std::holds_alternative<ObjectGraph::Null>(graph.Root)) {
        return std::nullopt;
    }
    return T::FromGraph(graph);
}

}  // namespace Marlo::Utilities::BinaryAssetFileSystem
