/*
 * Keeps the tree of objects, the components on each and the active state that follows from both.
 * `m_ownedChildren` owns the children while `m_children` gives their order; `Adopt` and `Detach`
 * change the two together. A scene's roots hang under a hidden holder, which `m_parent` shows and
 * `Parent` conceals. Changes of activity take two steps: `MarkActive` updates the flags of the
 * whole subtree, then `Refresh` runs the hooks, so that hooks see a consistent tree. `Destroy`
 * just marks the object and leaves the rest to the world.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

bool PathEndsWith(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    // Matches from the last step backwards: for "Panel/Title" the object must be called "Title"
    // and its parent "Panel". `Parent` hides the holder, so a scene's name cannot be part of the
    // path.
    return object.Name() == path.substr(slash + 1) && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, slash));
}

void CollectEndingWith(const SceneObject& object, std::string_view path, std::vector<SceneObject*>& found) {
    for (SceneObject* child : object.Children()) {
        if (PathEndsWith(*child, path)) {
            found.push_back(child);
        }
        // The search goes on below a match too, and parents come before their children in the
        // result.
        CollectEndingWith(*child, path, found);
    }
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto found = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    // The element must be there, as `found` is used unchecked. The pointer is moved out before
    // `erase`, which would otherwise destroy what it owns.
    std::unique_ptr<T> extracted = std::move(*found);
    owners.erase(found);
    return extracted;
}

}  // namespace

REGISTER_TYPE(SceneObject, Object);

void SceneObject::Reflect(TypeBuilder<SceneObject>& type) {
    type.Field("name", &SceneObject::m_name)
        .Field("tag", &SceneObject::m_tag)
        .Field("layer", &SceneObject::m_layer)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Operation("SetActive", &SceneObject::SetActive)
        .Operation("SetAsLastSibling", &SceneObject::SetAsLastSibling)
        .Operation("Destroy", &SceneObject::Destroy);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    object->SetLayer(parent ? parent->Layer() : 0);
    return World::Get().AddObject(std::move(object), parent);
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    // The transform is the first component from the start, and code that passes over it counts on
    // that place.
    m_transform = static_cast<Transform*>(&Attach(std::make_unique<Transform>()));
    m_transform->m_isFinished = true;  // It has no hooks, so it need never be listed for updates.
}

SceneObject::~SceneObject() {
    // The object and all its components expire before any of them is freed. Then the children go,
    // while this object's components still exist, and last the components from back to front,
    // which leaves the transform until the end.
    Expire();
    for (const auto& component : m_components) {
        component->Expire();
    }
    m_children.clear();
    m_ownedChildren.clear();
    while (!m_components.empty()) {
        m_components.pop_back();
    }
}

std::string SceneObject::FullPath() const { return Parent() ? Parent()->FullPath() + "/" + m_name : m_name; }

void SceneObject::SetActive(bool isActive) {
    // An unchanged flag does nothing. A changed one may still have no effect, if the parent is
    // inactive.
    if (std::exchange(m_isActiveSelf, isActive) != isActive) {
        RefreshActive();
    }
}

void SceneObject::Destroy() {
    // Without a parent and not a scene, the object is outside the world, which is what destroys
    // objects.
    if (!m_parent && !m_isScene) {
        throw std::logic_error("The prototype of a template cannot be destroyed");
    }
    // A second call finds the flag set, so the world hears of each object once.
    if (!std::exchange(m_isDoomed, true)) {
        World::Get().Doom(*this);
    }
}

SceneObject* SceneObject::Parent() const { return m_parent && !m_parent->m_isScene ? m_parent : nullptr; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // `IsUnder` counts the object itself, so this also stops an object from becoming its own
    // parent. An object without a parent has nothing to be detached from.
    if (!m_parent || (parent && parent->IsUnder(*this))) {
        throw std::logic_error(FullPath() + " cannot be moved there");
    }
    SceneObject* container = parent;
    if (!container) {
        // No parent means the top level: climbs to the holder of the tree that the object is in
        // now.
        for (container = m_parent; container->m_parent;) {
            container = container->m_parent;
        }
    }
    if (container == m_parent) {
        return;
    }

    Transform& transform = *m_transform;
    // These are world values that depend on the old parent, so they must be taken before `Detach`.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();
    const Vec2 size = transform.Size();
    container->Adopt(Detach());
    if (keep == Keep::World) {
        const Vec3 parentScale = container->GetTransform().WorldScale();
        transform.SetSize(size);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 gives a local 0.5. On an axis where the
        // parent's scale is 0 no local scale could restore it, so `mix` picks the present one.
        transform.SetLocalScale(
            glm::mix(scale / parentScale, transform.LocalScale(), glm::equal(parentScale, Vec3(0))));
    }

    // The new parent may differ in activity. This comes before `OnParentChanged`, so those hooks
    // see the updated state.
    RefreshActive();
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->m_isCreated) {
            RunLogged(component, [&] { component->OnParentChanged(); });
        }
    }
}

int SceneObject::SiblingIndex() const {
    return m_parent ? static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin())
                    : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_parent) {
        std::erase(m_parent->m_children, this);
        // The object has been taken out first, so `ChildCount` is the last valid place: with three
        // siblings, index 5 is clamped to 2, the end.
        m_parent->m_children.insert(m_parent->m_children.begin() + std::clamp(index, 0, m_parent->ChildCount()), this);
    }
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // Reaches this object through its transform, which gives it without `const`. An empty path
    // returns it.
    SceneObject* found = &m_transform->Owner();
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            // Uses `m_parent`, so ".." from a root leads to the scene's holder, and one more gives
            // null, which ends the loop.
            found = found->m_parent;
        } else if (step != ".") {
            // Looks at direct children, active or not; among equal names the first in sibling
            // order is found.
            const auto child = std::ranges::find(found->m_children, step, &SceneObject::Name);
            found = child == found->m_children.end() ? nullptr : *child;
        }
    }
    return found;
}

std::vector<SceneObject*> SceneObject::FindAllEndingWith(std::string_view path) const {
    std::vector<SceneObject*> found;
    CollectEndingWith(*this, path, found);
    return found;
}

// The name of the topmost object, which in a scene is the holder.
const std::string& SceneObject::SceneName() const { return m_parent ? m_parent->SceneName() : m_name; }

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Lets the hooks run at once if the object is active. `ObjectBuilder` calls `Attach` alone and
    // so avoids them.
    added.Refresh();
    return added;
}

Object* SceneObject::FindComponent(Reader::Filter filter, Reach reach, Inactive inactive) const {
    for (const auto& component : m_components) {
        if (filter(*component)) {
            return component.get();
        }
    }
    // On the way up, `inactive` plays no part.
    if (reach == Reach::Up && m_parent) {
        return m_parent->FindComponent(filter, reach, inactive);
    }
    if (reach == Reach::Down) {
        for (const SceneObject* child : m_children) {
            // Tests the child's own flag, not the combined one, so that a search from an inactive
            // object still finds what is below it. The object where the search starts is not
            // tested.
            const bool isSearched = child->m_isActiveSelf || inactive == Inactive::Include;
            if (Object* found = isSearched ? child->FindComponent(filter, reach, inactive) : nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<Object*> SceneObject::FindComponents(Reader::Filter filter, Reach reach, Inactive inactive) const {
    std::vector<Object*> found;
    Collect(filter, reach, inactive, found);
    return found;
}

void SceneObject::Collect(Reader::Filter filter, Reach reach, Inactive inactive, std::vector<Object*>& found) const {
    for (const auto& component : m_components) {
        if (filter(*component)) {
            found.push_back(component.get());
        }
    }
    if (reach == Reach::Down) {
        for (const SceneObject* child : m_children) {
            if (child->m_isActiveSelf || inactive == Inactive::Include) {
                child->Collect(filter, reach, inactive, found);
            }
        }
    }
}

std::vector<std::shared_ptr<Texture>> SceneObject::ShownPictures(Inactive inactive) const {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Component* component : GetComponentsInChildren<Component>(inactive)) {
        if (component->IsEnabled()) {
            RunLogged(component, [&] { component->AddShownPictures(pictures); });
        }
    }
    std::vector<std::shared_ptr<Texture>> once;
    // Drops nulls and repeats, and keeps the order in which the pictures first came up.
    for (std::shared_ptr<Texture>& picture : pictures) {
        if (picture && std::ranges::find(once, picture) == once.end()) {
            once.push_back(std::move(picture));
        }
    }
    return once;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    // World values cached under the former parent no longer hold. Activity is not refreshed here,
    // so a caller that moves a live object does that itself, as `SetParent` does.
    child->m_transform->Invalidate();
    m_children.push_back(child.get());
    return *m_ownedChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The returned pointer owns this very object, so dropping it destroys the
    // object.
    SceneObject& parent = *std::exchange(m_parent, nullptr);
    std::erase(parent.m_children, this);
    return Extract(parent.m_ownedChildren, *this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_owner = this;
    return *m_components.emplace_back(std::move(component));
}

// The component is out of the list before it expires, and is freed at the end of the statement.
void SceneObject::Discard(Component& component) { Extract(m_components, component)->Expire(); }

void SceneObject::RefreshActive() {
    // Kept as `Ref`, since the hooks of one component may do away with others further down the
    // list.
    std::vector<Ref<Component>> changed;
    MarkActive(changed);
    for (const Ref<Component>& component : changed) {
        component->Refresh();
    }
}

void SceneObject::MarkActive(std::vector<Ref<Component>>& changed) {
    // A tree without a scene at its top counts as inactive, whatever its own flags say. That is
    // why templates and fresh copies run no hooks.
    const bool isActive = m_isActiveSelf && (m_parent ? m_parent->m_isActive : m_isScene);
    // If nothing changed here, nothing can change below, as the children depend on this flag and
    // their own.
    if (std::exchange(m_isActive, isActive) == isActive) {
        return;
    }
    for (const auto& component : m_components) {
        changed.emplace_back(component.get());
        if (!isActive) {
            // Routines stop while the flags are being set, before the first hook runs.
            component->StopAllRoutines();
        }
    }
    for (SceneObject* child : m_children) {
        child->MarkActive(changed);
    }
}

}  // namespace Engine
