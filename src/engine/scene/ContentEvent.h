#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// An operation and the component (or the object itself) that has it.
struct OperationTarget {
    Object* target = nullptr;
    const OperationInfo* operation = nullptr;

    explicit operator bool() const { return target != nullptr; }
};

/// Looks for `name` ("Open", or "Door.Open" to choose the class) on the object's components, then on the object.
OperationTarget FindOperation(SceneObject& object, std::string_view name, bool hasArgument);

/// Calls an operation by name on an object. False when it has none of that name.
bool CallOperation(SceneObject& object, std::string_view name, const Json& argument = {});

/// The calls that content binds to an event: one binding, or an array of them.
///
///     "Open"                                           on the nearest object, from this one up, that has it
///     {"call": "Animator.SetTrigger", "with": "Play"}  the same, with a constant argument
///     {"on": "Lid", "call": "SetActive", "with": true} on another object
///
/// An operation that takes an argument and is given none gets the event's own.
class Bindings {
public:
    bool IsEmpty() const { return m_bindings.empty(); }
    std::size_t Count() const { return m_bindings.size(); }
    /// A binding whose target is gone is skipped.
    void Invoke(const Json& passed = {}, const Handles* handles = nullptr) const;

    void Read(const Json& json, Reader& reader, bool canPassArgument);
    void ReadJson(const Json& json, Reader& reader) { Read(json, reader, false); }
    Json WriteJson(Writer& writer) const;

private:
    struct Binding {
        Ref<Object> target;
        const OperationInfo* operation = nullptr;
        Json constant;
        Ref<SceneObject> holder;  ///< Where a path in the constant starts from.
    };

    static Binding ReadBinding(const Json& json, Reader& reader, bool canPassArgument);

    std::vector<Binding> m_bindings;
};

/// An event that both content and code can listen to. Content's bindings run first, and `Clear` leaves them.
template <class... Args>
class ContentEvent : public Event<Args...> {
public:
    void Invoke(Args... args) const {
        if constexpr (CAN_PASS_ARGUMENT) {
            if (!m_bindings.IsEmpty()) {
                Handles handles;
                Writer writer(&handles);
                m_bindings.Invoke(WriteValue<Detail::Stored<std::decay_t<Args>>>(args, writer)..., &handles);
            }
        } else {
            m_bindings.Invoke();
        }
        Event<Args...>::Invoke(args...);
    }

    const Bindings& ContentBindings() const { return m_bindings; }

    void ReadJson(const Json& json, Reader& reader) { m_bindings.Read(json, reader, CAN_PASS_ARGUMENT); }
    Json WriteJson(Writer& writer) const { return m_bindings.WriteJson(writer); }

private:
    template <class A>
    static constexpr bool IS_PLAIN = std::is_scalar_v<A> || std::convertible_to<A, std::string_view> ||
                                     Numbers<A>::Count() > 0;
    /// Only a single number, text, vector or object pointer is passed on to content.
    static constexpr bool CAN_PASS_ARGUMENT = sizeof...(Args) == 1 && (IS_PLAIN<std::decay_t<Args>> && ...);

    Bindings m_bindings;
};

}  // namespace Engine
