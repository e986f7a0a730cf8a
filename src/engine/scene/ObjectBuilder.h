#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Makes trees of objects, from content or as copies. What it gives is outside the world, so no hook has run.
///
/// It works in two passes: first all objects and components are made, then their fields are read. That is why
/// a reference can name an object further down the file.
class ObjectBuilder {
public:
    static std::unique_ptr<SceneObject> BuildTemplate(const Json& description, const std::string& file);
    /// The result is the scene's hidden holder, with the roots as its children.
    static std::unique_ptr<SceneObject> BuildScene(Json description, const std::string& file, std::string name);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& source);

private:
    friend class SceneBuild;

    /// The file that a description comes from, and the object that "/" means in it.
    struct Origin {
        std::string file;
        SceneObject* top;
    };
    struct PendingRead {
        Component* component;
        const Json* fields;
        Origin origin;
    };
    using Counterparts = std::unordered_map<const Object*, Object*>;

    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, Counterparts& counterparts);
    static void CopyFields(const SceneObject& source, const Counterparts& counterparts);
    static bool ReadPlacement(Transform& transform, const std::string& key, const Json& value, Reader& reader);

    void Describe(SceneObject& object, const Json& description, const Origin& origin);
    void ApplyTemplate(SceneObject& object, const Json& path, Reader& reader);
    void ApplyOverrides(SceneObject& object, const Json& overrides, const Origin& origin, Reader& reader);
    void AddChildren(SceneObject& object, const Json& children, const Origin& origin);
    void AddComponents(SceneObject& object, const std::string& typeName, const Json& fields, const Origin& origin,
                       Reader& reader);
    void InheritLayers(SceneObject& object) const;
    void Finish(SceneObject& top);
    static void Read(const PendingRead& read);

    std::vector<PendingRead> m_reads;
    std::vector<std::shared_ptr<Template>> m_templates;  ///< Keeps alive the descriptions that `m_reads` point into.
    std::unordered_set<const SceneObject*> m_withOwnLayer;
};

/// A scene whose objects and components are made at once, and whose components then read their fields one at a time,
/// so that a scene built ahead can spread its loading over frames. Its objects may be taken once every component has
/// read its own.
class SceneBuild {
public:
    /// Throws a `ContentError`, as `ObjectBuilder::BuildScene` does.
    SceneBuild(Json description, const std::string& file, std::string name);
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    bool IsRead() const { return m_next == m_builder.m_reads.size(); }
    /// Reads the fields of the next component, which may load what it shows. Throws a `ContentError`.
    void ReadNext();
    std::unique_ptr<SceneObject> Take();

private:
    Json m_description;  ///< The components' reads point into it.
    ObjectBuilder m_builder;
    std::unique_ptr<SceneObject> m_holder;
    std::size_t m_next = 0;
};

}  // namespace Engine
