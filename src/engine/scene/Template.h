#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A tree of objects kept as content, in a `.template.json` file.
///
/// A `Ref` field that says "@Path/Of/Template" points into the template's prototype, so code can instantiate
/// what a field names without caring whether that is a template or an object in the scene.
class Template : public Asset {
public:
    /// Throws a `ContentError` that names `file` when the description is broken.
    Template(Json description, std::string file);

    /// A dormant copy, to look at and to instantiate. Its hooks never run.
    SceneObject& Prototype() const { return *m_prototype; }
    const Json& Description() const { return m_description; }
    const std::string& File() const { return m_file; }

private:
    Json m_description;
    std::string m_file;
    std::unique_ptr<SceneObject> m_prototype;
};

/// Makes a deep copy named "...(Clone)" as the last child of `parent`, with the source's local pose. Inner
/// references and bindings point at the copy. If it is active, its create and enable hooks run inside this call.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);

/// Copies the component's whole object, and gives the copy's counterpart of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, SceneObject* parent = nullptr) {
    return *Instantiate(source.Owner(), parent).template GetComponent<T>();
}

}  // namespace Engine
