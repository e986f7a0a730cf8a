#pragma once

#include <mutex>

#include "framework/Orvin.h"

// Results that are either there already or come later, so that a caller writes one callback for both cases.
namespace Orvin::Utilities {

template <class T>
class IAsyncResult {
public:
    using Value = T;
    using Handler = Callback<void(T)>;

    virtual ~IAsyncResult() = default;

    /// Only a handler that is added before the completion runs; `OnCompleted` covers both cases.
    virtual void AddOnComplete(Handler handler) = 0;
    virtual void RemoveOnComplete(const Handler& handler) = 0;
    virtual bool IsCompleted() const = 0;
    virtual T Result() const = 0;
};

template <class T>
class ISyncableAsyncResult : public IAsyncResult<T> {
public:
    /// Finishes the operation inside this call if it is still pending.
    virtual T Wait() = 0;
};

namespace AsyncOperationHelper {

/// Runs `handler` exactly once: now if the result is there, else when it comes.
template <class T>
IAsyncResult<T>& OnCompleted(IAsyncResult<T>& result, typename IAsyncResult<T>::Handler handler) {
    if (result.IsCompleted()) {
        handler(result.Result());
    } else {
        result.AddOnComplete(std::move(handler));
    }
    return result;
}

}  // namespace AsyncOperationHelper

/// What the two value results share: an immediate value, or a pending `Interface` to forward to.
template <class Self, class Interface>
class ValueOrPending : public Interface {
public:
    using typename Interface::Handler;
    using typename Interface::Value;

    ValueOrPending(Value result = {}) : m_result(std::move(result)) {}
    explicit ValueOrPending(std::shared_ptr<Interface> asyncResult) : m_asyncResult(std::move(asyncResult)) {}

    void AddOnComplete(Handler handler) override {
        if (m_asyncResult) {
            m_asyncResult->AddOnComplete(std::move(handler));
        }
    }
    void RemoveOnComplete(const Handler& handler) override {
        if (m_asyncResult) {
            m_asyncResult->RemoveOnComplete(handler);
        }
    }
    bool IsCompleted() const override { return !m_asyncResult || m_asyncResult->IsCompleted(); }
    Value Result() const override { return m_asyncResult ? m_asyncResult->Result() : m_result; }

    Self OnCompleted(Handler handler) {
        AsyncOperationHelper::OnCompleted(*this, std::move(handler));
        return static_cast<Self&>(*this);
    }

protected:
    std::shared_ptr<Interface> m_asyncResult;
    Value m_result{};
};

template <class T>
class ValueResult final : public ValueOrPending<ValueResult<T>, IAsyncResult<T>> {
public:
    using ValueResult::ValueOrPending::ValueOrPending;
};

template <class T>
class SyncableValueResult final : public ValueOrPending<SyncableValueResult<T>, ISyncableAsyncResult<T>> {
public:
    using SyncableValueResult::ValueOrPending::ValueOrPending;

    T Wait() override { return this->m_asyncResult ? this->m_asyncResult->Wait() : this->m_result; }
};

/// A result that its producer completes by hand. The first value wins.
template <class T>
class CallbackResult : public IAsyncResult<T> {
public:
    void AddOnComplete(Callback<void(T)> handler) override {
        const std::scoped_lock lock(m_mutex);
        m_onComplete.Add(std::move(handler));
    }
    void RemoveOnComplete(const Callback<void(T)>& handler) override {
        const std::scoped_lock lock(m_mutex);
        m_onComplete.Remove(handler);
    }
    bool IsCompleted() const override { return m_isCompleted; }
    T Result() const override { return m_result; }

    void Complete(T result) {
        if (!std::exchange(m_isCompleted, true)) {
            m_result = std::move(result);
            m_onComplete.Invoke(m_result);
        }
    }

private:
    std::mutex m_mutex;
    Event<T> m_onComplete;
    bool m_isCompleted = false;
    T m_result{};
};

namespace AsyncOperationHelper {

/// Wraps a pending result; one that can be waited for stays so.
template <class Pending>
auto AsValueResult(std::shared_ptr<Pending> result) {
    using T = typename Pending::Value;
    if constexpr (std::derived_from<Pending, ISyncableAsyncResult<T>>) {
        return SyncableValueResult<T>(std::shared_ptr<ISyncableAsyncResult<T>>(std::move(result)));
    } else {
        return ValueResult<T>(std::shared_ptr<IAsyncResult<T>>(std::move(result)));
    }
}

}  // namespace AsyncOperationHelper
}  // namespace Orvin::Utilities
