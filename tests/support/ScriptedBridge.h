/*
 * Stands in for the native SDK behind the bridge interface. Commands are parsed and stored as they
 * arrive, and an immediate answer comes from a table that the test fills. Later replies travel
 * through the message queue to the receiver registered for the command's class, so registration
 * has to come before `Reply`.
 */
#pragma once

#include <map>
#include <set>

#include "engine/system/MessageQueue.h"
#include "platform/sdk/bridge/INativeBridge.h"

namespace Marlo {

/// A native SDK that a test plays: it writes down commands, and sends replies by name as the real one does.
class ScriptedBridge : public INativeBridge {
public:
    struct Command {
        std::string ClassName;
        std::string Api;
        Json Param;
    };

    // Destroys the bridge that was current and returns the new one. The reference holds until
    // another bridge takes its place.
    static ScriptedBridge& Install() {
        Current() = std::make_unique<ScriptedBridge>();
        return static_cast<ScriptedBridge&>(*Current());
    }

    std::vector<Command> Sent(const std::string& api) const {
        std::vector<Command> sent;
        std::ranges::copy_if(Commands, std::back_inserter(sent), [&](const Command& each) { return each.Api == api; });
        return sent;
    }
    /// Throws when there was none.
    Command Last(const std::string& api) const { return Sent(api).at(Sent(api).size() - 1); }

    /// It arrives in the next frame.
    void Reply(const Command& command, int code, std::string_view data = "null", const std::string& keep = "true") {
        Json reply;
        // The id is copied from the command's own parameters, which ties the reply to that one
        // call even if the same command was sent twice.
        reply.Set("_id_", command.Param["_id_"]).Set("_api_", command.Api).Set("_keep_", keep);
        reply.Set("code", code).Set("msg", "m").Set("data", Json::Parse(data));
        // Throws when the class never registered a receiver. The pair holds the function first and
        // the object second, while the queue takes the object first.
        const auto& [operation, objectName] = m_receivers.at(command.ClassName);
        MessageQueue::Get().Send(objectName, operation, reply.Dump());
    }

    void LoadClass(const std::string& className) override { FailIfBroken(className); }
    HeskText invoke(const std::string& className, const std::string& api, const std::string& json) override {
        // Fails before the command is stored, so a broken one does not show up in `Commands`.
        FailIfBroken(api);
        Commands.push_back({className, api, Json::Parse(json)});
        // A command without a prepared answer gets a default-constructed one.
        return Answers[api];
    }
    bool isSupport(const std::string&, const std::string& api) override { return Supported.contains(api); }
    bool setCallbackDefault(const std::string& className, const std::string& funcName,
                            const std::string& objectName) override {
        // A second registration for a class replaces the first.
        m_receivers[className] = {funcName, objectName};
        return true;
    }

    std::vector<Command> Commands;
    std::map<std::string, HeskText> Answers;  ///< What a command answers at once.
    std::set<std::string> Supported;
    std::set<std::string> Broken;  ///< Classes and commands that fail.

private:
    void FailIfBroken(const std::string& name) const {
        if (Broken.contains(name)) {
            throw std::runtime_error("broken");
        }
    }

    std::map<std::string, std::pair<std::string, std::string>> m_receivers;
};

}  // namespace Marlo
