#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

namespace Engine {

class Asset;
class Component;
class Template;
class Texture;
class Transform;

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets another parent.
enum class Keep { World, Local };

/// A node of the scene's tree: a name, a transform, components and children.
class SceneObject final : public Object {
public:
    /// Makes an empty, active object: the last child of `parent`, or a root of the first scene.
    static SceneObject& Create(std::string name = "Object", SceneObject* parent = nullptr);

    /// An object outside the world; see `Create` for one in it.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// 0 to 31; cameras and raycasters choose layers by a mask.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    /// The names from the root down, with "/" between.
    std::string FullPath() const;
    std::string Describe() const override { return FullPath(); }

    /// Every object has one, and it is also the first of its components.
    Transform& GetTransform() const { return *m_transform; }

    /// The object's own flag.
    bool IsActiveSelf() const { return m_isActiveSelf; }
    /// True when it and all its ancestors are active.
    bool IsActive() const { return m_isActive; }
    /// The create, enable and disable hooks of the subtree run inside this call.
    void SetActive(bool isActive);

    /// Destroys the object and its subtree at the end of the frame.
    void Destroy();
    /// True from `Destroy` until the end of that frame.
    bool IsDoomed() const { return m_isDoomed; }

    /// Null for a root.
    SceneObject* Parent() const;
    /// The parent or, for a root, the hidden object that holds the roots of its scene.
    SceneObject* Container() const { return m_parent; }
    /// Becomes the last child of `parent`; null makes it a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// The live list, in drawing order: copy it before a loop that adds, moves or reorders children.
    const std::vector<SceneObject*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True also for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    /// An object by its path from here ("Lid/Knob", "../Key"), active or not.
    SceneObject* Find(std::string_view path) const;
    /// Every descendant whose path ends with `path` ("Knob", "Lid/Knob"), in hierarchy order.
    std::vector<SceneObject*> FindAllEndingWith(std::string_view path) const;
    /// The scene that it is unloaded with; empty when it is kept across loads.
    const std::string& SceneName() const;
    /// The template whose dormant root this is, if it is one.
    const Template* PrototypeOf() const { return m_prototypeOf; }

    /// On an active object, the create and enable hooks run inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// What its enabled components, and those of the objects below it that are switched on, will draw, each picture
    /// once, in that order: what a scene or a puzzle about to show can send to the device ahead of its first frame.
    /// `Inactive::Include` adds those of the objects switched off, as a template's are until it is copied.
    std::vector<std::shared_ptr<Texture>> ShownPictures(Inactive inactive = Inactive::Skip) const;

    // `T` may be a class, a base class or an interface. The searches upwards and downwards include this object.
    template <class T>
    T* GetComponent() const {
        return dynamic_cast<T*>(FindComponent(&IsInstanceOf<T>, Reach::Self, Inactive::Include));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return dynamic_cast<T*>(FindComponent(&IsInstanceOf<T>, Reach::Up, Inactive::Include));
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(FindComponent(&IsInstanceOf<T>, Reach::Down, inactive));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Cast<T>(FindComponents(&IsInstanceOf<T>, Reach::Self, Inactive::Include));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindComponents(&IsInstanceOf<T>, Reach::Down, inactive));
    }

    static void Reflect(TypeBuilder<SceneObject>& type);

private:
    friend class ObjectBuilder;
    friend class Template;
    friend class World;

    enum class Reach { Self, Up, Down };

    template <class T, class Found>
    static std::vector<T*> Cast(const std::vector<Found*>& found) {
        std::vector<T*> cast;
        for (Found* component : found) {
            cast.push_back(dynamic_cast<T*>(component));
        }
        return cast;
    }
    Object* FindComponent(Reader::Filter filter, Reach reach, Inactive inactive) const;
    std::vector<Object*> FindComponents(Reader::Filter filter, Reach reach, Inactive inactive) const;
    void Collect(Reader::Filter filter, Reach reach, Inactive inactive, std::vector<Object*>& found) const;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    /// Takes the object out of its parent, which owned it.
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void Discard(Component& component);
    /// Brings the subtree's effective flags in line with the tree, then runs the hooks that this calls for.
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& changed);

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isDoomed = false;
    bool m_isScene = false;  ///< The hidden parent of one scene's roots.
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_ownedChildren;
    std::vector<SceneObject*> m_children;
    std::vector<std::shared_ptr<Asset>> m_dependencies;  ///< Templates that its components refer to.
    const Template* m_prototypeOf = nullptr;
};

}  // namespace Engine
