/*
 * Buffers messages sent from any thread and delivers them in the Background phase, on the thread
 * that runs the phases.
 */
#include "engine/system/MessageQueue.h"

#include "engine/core/Log.h"
#include "engine/scene/ContentEvent.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void MessageQueue::Send(std::string objectName, std::string operation, std::string text) {
    const std::scoped_lock lock(m_mutex);
    m_messages.push_back({std::move(objectName), std::move(operation), std::move(text)});
}

void MessageQueue::OnPhase(Phase phase) {
    if (phase != Phase::Background) {
        return;
    }
    // Taken as a batch, so the lock is free while operations run: one may call Send, and its
    // message waits for the next Background phase.
    for (const Message& message : TakeAll()) {
        // Looked up for each message in turn, since an earlier operation may have changed the
        // scene.
        SceneObject* receiver = Scenes::Find(message.ObjectName);
        RunLogged(receiver, [&] {
            if (!receiver || !CallOperation(*receiver, message.Operation, message.Text)) {
                Log::Error("The message {} to \"{}\" has no receiver", message.Operation, message.ObjectName);
            }
        });
    }
}

std::vector<MessageQueue::Message> MessageQueue::TakeAll() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_messages, {});
}

}  // namespace Engine
