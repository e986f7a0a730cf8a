#pragma once

#include "services/Marlo.h"

namespace Marlo::Utilities {

/// Handlers whose targets are held weakly. One without a target is never called.
template <class T>
class WeakDelegate {
public:
    using Handler = Callback<void(const T&)>;

    void Combine(Handler handler) { m_targets.push_back(std::move(handler)); }

    void Remove(const Handler& handler) {
        if (const auto found = std::ranges::find(m_targets, handler); found != m_targets.end()) {
            m_targets.erase(found);
        }
    }

    /// The living handlers, in order. The others are dropped for good.
    std::vector<Handler> Target() {
        std::erase_if(m_targets, [](const Handler& handler) { return !handler.Target(); });
        return m_targets;
    }

private:
    std::vector<Handler> m_targets;
};

/// The game's event bus: the type of an event alone selects its handlers.
///
///     DomainEvents::Register<ActionEvent>({this, &Main::OnAction});
///     DomainEvents::Raise(ActionEvent(ActionType::OS_Lower, key));
///
/// A handler that is registered twice runs twice, and a raise calls the handlers that were there when it began.
/// An exception from a handler skips the rest and reaches the raiser.
class DomainEvents {
public:
    template <class T>
    using Handler = Callback<void(const T&)>;

    template <class T>
    static void Raise(const T& args) {
        HolderOf<T>().Raise(args);
    }
    template <class T>
    static void Register(Handler<T> handler) {
        HolderOf<T>().Add(std::move(handler));
    }
    template <class T>
    static void Unregister(const Handler<T>& handler) {
        HolderOf<T>().Remove(handler);
    }

private:
    template <class T>
    class Holder {
    public:
        void Add(Handler<T> handler) { m_weakDelegate.Combine(std::move(handler)); }
        void Remove(const Handler<T>& handler) { m_weakDelegate.Remove(handler); }
        void Raise(const T& args) {
            for (const Handler<T>& handler : m_weakDelegate.Target()) {
                handler(args);
            }
        }

    private:
        WeakDelegate<T> m_weakDelegate;
    };

    /// For an event that declares `IS_VALUE_EVENT`: its handlers need no target, and changes to them wait until
    /// the outermost raise has ended.
    template <class T>
    class HolderValue {
    public:
        void Add(Handler<T> handler) { Modify({ModifyType::Add, std::move(handler)}); }
        void Remove(const Handler<T>& handler) { Modify({ModifyType::Remove, handler}); }
        void Raise(const T& args) {
            ++m_invokeCount;
            try {
                m_actions.Invoke(args);
            } catch (...) {
                EndRaise();
                throw;
            }
            EndRaise();
        }

    private:
        enum class ModifyType { Add, Remove };
        struct CallbackModify {
            ModifyType Type;
            Handler<T> Action;
        };

        void Modify(CallbackModify change) {
            if (m_invokeCount > 0) {
                m_modifyActions.push_back(std::move(change));
            } else if (change.Type == ModifyType::Add) {
                m_actions.Add(std::move(change.Action));
            } else {
                m_actions.Remove(change.Action);
            }
        }
        void EndRaise() {
            if (--m_invokeCount == 0) {
                for (CallbackModify& change : std::exchange(m_modifyActions, {})) {
                    Modify(std::move(change));
                }
            }
        }

        Event<const T&> m_actions;
        std::vector<CallbackModify> m_modifyActions;
        int m_invokeCount = 0;
    };

    template <class T>
    static auto& HolderOf() {
        if constexpr (requires { T::IS_VALUE_EVENT; }) {
            return Runtime::Service<HolderValue<T>>();
        } else {
            return Runtime::Service<Holder<T>>();
        }
    }
};

}  // namespace Marlo::Utilities
