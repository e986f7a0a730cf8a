#pragma once

#include <map>
#include <random>

#include "platform/sdk/bridge/HeskClient.h"
#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk {

/// A callback that waits for its reply.
struct InvokeItem {
    std::string ApiName;
    HeskBack Callback;
};

/// Sends commands through a client, and routes each reply to the callback that came with its command.
class HeskInvoker {
public:
    /// They see the traffic of every dispatcher.
    struct TrafficObservers {
        Callback<void(const std::string& api, const HeskEntity* param)> ObserveOnInvoke;
        Callback<void(const HeskText& api, int code, const HeskText& msg, const HeskText& dataStr)> ObserveOnCallback;
    };

    explicit HeskInvoker(std::unique_ptr<HeskClient> client);
    HeskInvoker(const HeskInvoker&) = delete;
    HeskInvoker& operator=(const HeskInvoker&) = delete;

    static TrafficObservers& Observers() { return Runtime::Service<TrafficObservers>(); }

    /// Gives the answer that comes at once. With a callback, its id is put into `param`, and a listener (a command
    /// that starts with "setCallback", or has "_keep_" set) replaces the earlier ones of its name.
    HeskText invoke(const std::string& api, HeskEntity* param, HeskBack callback);
    bool isSupport(const std::string& api);
    bool setCallbackDefault(const std::string& funcName, const std::string& objectName);
    /// Takes a reply. Its callback is forgotten unless the reply says "_keep_": "true".
    void onCallbackDefault(const std::string& json);

private:
    void RemoveBack(const std::string& id) { _backs.erase(id); }
    std::string CreateCallbackId();

    std::unique_ptr<HeskClient> _client;
    std::map<std::string, InvokeItem> _backs;
    std::minstd_rand _random;  ///< Its own, so that commands do not disturb a seeded game.
};

}  // namespace Marlo::Hesk
