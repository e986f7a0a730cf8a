#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class Signature>
class Callback;

/// Something to call later. Calling an empty one does nothing, and one may be replaced while it runs.
///
///     {this, &Door::OnKnock}           skipped once `this` is destroyed; equal to any other made the same way
///     {this, [this] { Open(1); }}      skipped once `this` is destroyed; equal only to its own copies
///     [] { ... }                       always called, so it must capture no plain pointer to an object
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<std::decay_t<F>, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
        Callback(F function)
        : m_body(std::make_shared<Body>()) {
        m_body->function = std::move(function);
    }

    template <class T, class F>
    Callback(T* target, F function) : m_body(std::make_shared<Body>()) {
        m_body->target = static_cast<const Object*>(target);
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof(F) == sizeof(OperationId));
            std::memcpy(m_body->operation.data(), &function, sizeof(F));
            m_body->function = [target, function](Args... args) {
                return static_cast<Result>((target->*function)(std::forward<Args>(args)...));
            };
        } else {
            m_body->function = std::move(function);
        }
    }

    template <class T, class F>
    Callback(const Ref<T>& target, F function) : Callback(&*target, std::move(function)) {}

    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        const std::shared_ptr<Body> body = m_body;  // The call may overwrite this very callback.
        return body->function(std::forward<Args>(args)...);
    }

    /// False when it is empty or its target is gone.
    explicit operator bool() const { return m_body && m_body->function && !m_body->target.IsDestroyed(); }
    /// The living object that it is bound to, if any.
    const Object* Target() const { return m_body ? m_body->target.Get() : nullptr; }

    bool operator==(const Callback& other) const {
        if (m_body == other.m_body) {
            return true;
        }
        return Target() && Target() == other.Target() && m_body->operation != OperationId{} &&
               m_body->operation == other.m_body->operation;
    }

private:
    using OperationId = std::array<std::byte, sizeof(&Object::Describe)>;

    struct Body {
        std::function<Result(Args...)> function;
        Ref<const Object> target;
        OperationId operation{};
    };

    std::shared_ptr<Body> m_body;
};

using Action = Callback<void()>;

/// A list of callbacks. Each `Invoke` calls those that were listed when it began, in order.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    /// Adding a handler twice makes it run twice.
    void Add(Handler handler) {
        if (handler) {
            Edit().push_back(std::move(handler));
        }
    }
    /// Removes the first equal handler, if there is one.
    void Remove(const Handler& handler) {
        List& list = Edit();
        if (const auto found = std::find(list.begin(), list.end(), handler); found != list.end()) {
            list.erase(found);
        }
    }
    void Clear() { m_list.reset(); }

    bool Contains(const Handler& handler) const {
        return m_list && std::find(m_list->begin(), m_list->end(), handler) != m_list->end();
    }
    bool IsEmpty() const {
        return !m_list || std::none_of(m_list->begin(), m_list->end(), [](const Handler& h) { return bool(h); });
    }

    /// An exception from a handler skips the rest and reaches the caller.
    void Invoke(Args... args) const {
        if (const std::shared_ptr<const List> list = m_list) {
            for (const Handler& handler : *list) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Handler>;

    /// Copies on write, so that a running `Invoke` keeps the list it started with.
    List& Edit() {
        if (m_list.use_count() != 1) {
            m_list = std::make_shared<List>(m_list ? *m_list : List());
        }
        std::erase_if(*m_list, [](const Handler& handler) { return !handler; });
        return *m_list;
    }

    std::shared_ptr<List> m_list;
};

}  // namespace Engine
