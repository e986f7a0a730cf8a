#pragma once

#include "framework/Orvin.h"

namespace Engine {
class Renderer;
}

// Constants for a project's layers, tags, sorting layers and scenes. `Equals` compares hash codes alone, and
// `==` the fields. Only a sorting layer can go stale, so only its `Validate` has anything to check.
namespace Orvin::Projects {

struct LayerInfo {
    static constexpr int MaxBuildInLayerIndex = 8;
    static constexpr int MaxLayerIndex = 32;

    const int Index;
    const std::string Name;

    static void Validate(int /*index*/, std::string_view /*name*/) {}
    bool IsBuildInTag() const { return Index < MaxBuildInLayerIndex; }
    std::size_t GetHashCode() const { return Index ^ std::hash<std::string>()(Name); }
    bool Equals(const LayerInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    bool operator==(const LayerInfo&) const = default;
    std::string ToString() const { return fmt::format("[Layer] #{0} {1}", Index, Name); }
};

struct TagInfo {
    static constexpr int MaxBuildInTagIndex = 7;

    TagInfo(int index, std::string name) : IsBuildInTag(index < MaxBuildInTagIndex), Name(std::move(name)) {}

    const bool IsBuildInTag;
    const std::string Name;

    static void Validate(int /*index*/, std::string_view /*name*/) {}
    std::size_t GetHashCode() const { return std::hash<std::string>()(Name); }
    bool Equals(const TagInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    bool operator==(const TagInfo& other) const { return Name == other.Name; }
    std::string ToString() const { return fmt::format("[Tag] {0}", Name); }
};

struct SortingLayerInfo {
    const int Id;
    const std::string Name;

    /// Logs an error when the project has no layer of that name, or of that id.
    static void Validate(int id, std::string_view name);
    /// The layer's place in the drawing order; 0 for an unknown name.
    int Value() const;
    std::size_t GetHashCode() const { return Id ^ std::hash<std::string>()(Name); }
    bool Equals(const SortingLayerInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    bool operator==(const SortingLayerInfo&) const = default;
    std::string ToString() const { return fmt::format("[SortingLayer] #{0} {1} (Id: {2})", Value(), Name, Id); }
};

struct SceneInfo {
    static constexpr int INVALID_BUILD_INDEX = -1;

    const int BuildIndex;
    const std::string Name;
    const std::string Path;
    const std::string BundleName;

    static void Validate(int /*buildIndex*/, std::string_view /*name*/, std::string_view /*path*/,
                         std::string_view /*bundleName*/) {}
    std::size_t GetHashCode() const;
    bool Equals(const SceneInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    bool operator==(const SceneInfo& other) const { return Equals(other); }
    std::string ToString() const;
};

namespace ProjectExtension {

inline bool CompareTag(const SceneObject& object, const TagInfo& tag) { return object.Tag() == tag.Name; }
inline bool CompareTag(const Component& component, const TagInfo& tag) { return CompareTag(component.Owner(), tag); }
/// Inactive descendants too.
void ChangeLayerIncludeChildren(SceneObject& root, const LayerInfo& layer);
inline void ChangeLayerIncludeChildren(Transform& root, const LayerInfo& layer) {
    ChangeLayerIncludeChildren(root.Owner(), layer);
}
void ChangeSortingLayer(Renderer& renderer, const SortingLayerInfo& layer, std::optional<int> sortingOrder = {});

}  // namespace ProjectExtension
}  // namespace Orvin::Projects
