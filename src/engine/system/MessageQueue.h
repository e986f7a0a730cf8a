#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

/// Carries texts from native code, on any thread, to operations of scene objects that it knows only by name.
class MessageQueue : public System {
public:
    /// Main thread only; hand the reference to whoever sends from another.
    static MessageQueue& Get() { return Runtime::Service<MessageQueue>(); }

    /// At the start of the next frame, calls the reflected operation with the text on the active object of that
    /// name. Messages arrive in order; one without a receiver is logged as an error.
    void Send(std::string objectName, std::string operation, std::string text);

    void OnPhase(Phase phase) override;

private:
    struct Message {
        std::string ObjectName;
        std::string Operation;
        std::string Text;
    };

    std::vector<Message> TakeAll();

    std::mutex m_mutex;
    std::vector<Message> m_messages;
};

}  // namespace Engine
