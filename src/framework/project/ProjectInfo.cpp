#include "framework/project/ProjectInfo.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "framework/extensions/SceneExtensions.h"

namespace Orvin::Projects {

void SortingLayerInfo::Validate(int id, std::string_view name) {
    constexpr const char* STALE = "SortingLayer \"{0}\" was deleted or changed!! Please re-generate again.";
    if (!SortingLayers::Find(name)) {
        Log::Error(STALE, name);
    }
    if (SortingLayers::NameOf(id).empty()) {
        Log::Error(STALE, id);
    }
}

int SortingLayerInfo::Value() const { return SortingLayers::Find(Name).value_or(0); }

std::size_t SceneInfo::GetHashCode() const {
    const std::hash<std::string> hash;
    return BuildIndex ^ hash(Name) ^ hash(Path) ^ hash(BundleName);
}

std::string SceneInfo::ToString() const {
    return fmt::format("[Scene] #{0} {1} @ \"{2}\" (Bundle: {3})", BuildIndex, Name, Path, BundleName);
}

void ProjectExtension::ChangeLayerIncludeChildren(SceneObject& root, const LayerInfo& layer) {
    ExtensionMethods::ChangeLayer(root, layer.Index, /*includeInactiveChild=*/true);
}

void ProjectExtension::ChangeSortingLayer(Renderer& renderer, const SortingLayerInfo& layer,
                                          std::optional<int> sortingOrder) {
    renderer.SetSortingLayerName(layer.Name);
    renderer.SortingOrder = sortingOrder.value_or(renderer.SortingOrder);
}

}  // namespace Orvin::Projects
