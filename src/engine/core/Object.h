#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class TypeInfo;

/// Anything that a `Ref` or a weak callback can point at: scene objects, components, assets, managers.
class Object {
public:
    Object() = default;
    /// A copy is another object: references to the source do not follow it.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    /// The reflected description of the most derived class. Throws if that has no REGISTER_TYPE.
    const TypeInfo& GetTypeInfo() const;
    /// Names the object in a log line.
    virtual std::string Describe() const;

protected:
    /// Makes every `Ref` to this object read as none, ahead of the destructor.
    void Expire() { *m_isAlive = false; }

private:
    template <class T>
    friend class Ref;
    friend class SceneObject;

    std::shared_ptr<bool> m_isAlive = std::make_shared<bool>(true);
};

std::string FullTypeName(const std::type_info& type);
/// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

[[noreturn]] void ThrowMissingReference(bool wasDestroyed);

/// A checked handle that reads as none once its object is destroyed.
///
/// It converts to and from a plain pointer, so it compares and tests like one. Plain pointers are for
/// arguments and locals; whatever outlives the frame holds a `Ref`. `T` may be an interface, and may be
/// only forward-declared where the handle is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if constexpr (std::derived_from<T, Object>) {
            Watch(target);
        } else {
            Watch(dynamic_cast<const Object*>(target));
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_target(other.Get()), m_isAlive(other.m_isAlive) {}

    /// The object, or null when it was never set or is destroyed.
    T* Get() const { return m_isAlive && *m_isAlive ? m_target : nullptr; }
    operator T*() const { return Get(); }
    /// Throws when there is no object.
    T& operator*() const {
        if (!Get()) {
            ThrowMissingReference(IsDestroyed());
        }
        return *m_target;
    }
    T* operator->() const { return &**this; }

    /// True when it was set and its object has gone since.
    bool IsDestroyed() const { return m_isAlive && !*m_isAlive; }

private:
    template <class U>
    friend class Ref;

    void Watch(const Object* object) {
        if (object) {
            m_isAlive = object->m_isAlive;
        }
    }

    T* m_target = nullptr;
    std::shared_ptr<const bool> m_isAlive;
};

}  // namespace Engine
