#pragma once

#include "framework/Orvin.h"

namespace Engine {
class Texture2D;
}

/// Odds and ends for tools: a plain texture, a screenshot, and searches among content files.
namespace Orvin::VellixHelper {

std::shared_ptr<Texture2D> CreateTexture(Color color);
/// Writes this frame's picture as a PNG file.
Routine Screenshot(Path path, Action callback = {});

/// The files in and below `folder` whose path contains `extName`, but no ".meta" files. A missing folder throws.
std::vector<Path> GetFiles(const Path& folder, std::string_view extName);
std::vector<Path> GetTemplateFiles(const Path& folder);
/// Loads the templates under `root` whose path contains `prefix`, in order of path.
std::vector<std::shared_ptr<Template>> LoadTemplates(const Path& root, std::string_view prefix = {});

/// The `T` at the root of each such template that has one. Each result keeps its template loaded.
template <class T>
std::vector<std::shared_ptr<T>> SearchTemplates(const Path& root, std::string_view prefix = {}) {
    std::vector<std::shared_ptr<T>> found;
    for (const std::shared_ptr<Template>& source : LoadTemplates(root, prefix)) {
        if constexpr (std::same_as<T, SceneObject>) {
            found.emplace_back(source, &source->Prototype());
        } else if (T* component = source->Prototype().GetComponent<T>()) {
            found.emplace_back(source, component);
        }
    }
    return found;
}

}  // namespace Orvin::VellixHelper
