#pragma once

#include "platform/sdk/bridge/HeskCallbackHolder.h"
#include "platform/sdk/bridge/HeskInvoker.h"

namespace Marlo::Hesk {

/// The parameters that a command is given: any payload, also a temporary one, or `nullptr`.
struct HeskArguments {
    HeskArguments(std::nullptr_t) {}
    HeskArguments(HeskEntity& param) : Param(&param) {}
    HeskArguments(HeskEntity&& param) : Param(&param) {}

    HeskEntity* Param = nullptr;
};

/// The run's one dispatcher for the client type `T`. See `HeskInvoker` for the operations.
template <class T>
class HeskSDKApi {
public:
    static bool isSupport(const std::string& api) { return Invoker().isSupport(api); }

    static HeskText invoke(const std::string& api) { return invoke(api, nullptr, {}); }
    static HeskText invoke(const std::string& api, HeskArguments param) { return invoke(api, param, {}); }
    static HeskText invoke(const std::string& api, HeskBack callback) {
        return invoke(api, nullptr, std::move(callback));
    }
    static HeskText invoke(const std::string& api, HeskArguments param, HeskBack callback) {
        return Invoker().invoke(api, param.Param, std::move(callback));
    }

    static bool setCallbackDefault(const std::string& funcName, const std::string& objectName) {
        return Invoker().setCallbackDefault(funcName, objectName);
    }
    static void onCallbackDefault(const std::string& json) { Invoker().onCallbackDefault(json); }

private:
    struct State {
        HeskInvoker invoker{T::Create()};
    };

    static HeskInvoker& Invoker() { return Runtime::Service<State>().invoker; }
};

/// Adds the receiver of replies. Only the `invoke` with three arguments sets it up, so a run's first command must
/// use that one.
template <class T>
class HeskFacade : public HeskSDKApi<T> {
public:
    using Api = HeskSDKApi<T>;
    using Api::invoke;

    static HeskText invoke(const std::string& api, HeskArguments param, HeskBack callback) {
        if (!std::exchange(Runtime::Service<Receiver>().hasInit, true)) {
            const std::string objectName = fmt::format("HeskBackObj:{}", T::FULL_NAME);
            Runtime::Service<Receiver>().instance = &HeskCallbackHolder::Create(objectName, &Api::onCallbackDefault);
            Api::setCallbackDefault(HeskCallbackHolder::OPERATION, objectName);
        }
        return Api::invoke(api, param, std::move(callback));
    }

    static bool hasInit() { return Runtime::Service<Receiver>().hasInit; }
    static Ref<HeskCallbackHolder> Instance() { return Runtime::Service<Receiver>().instance; }

private:
    struct Receiver {
        bool hasInit = false;
        Ref<HeskCallbackHolder> instance;
    };
};

/// For a command that expects a callback, when the caller has no use for the reply.
inline void IgnoreReply(int, const HeskText&, const HeskText&) {}

}  // namespace Marlo::Hesk
