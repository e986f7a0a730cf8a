#include "platform/sdk/chat/HeskChatClient.h"

#include "platform/sdk/bridge/INativeBridge.h"

namespace Marlo::Hesk::Chat {

std::unique_ptr<HeskClient> HeskChatClient::Create() {
    if (INativeBridge::Current()) {
        return std::make_unique<HeskChatClient>();
    }
    return std::make_unique<HeskChatClientEditor>();
}

HeskText HeskChatClientEditor::invoke(const std::string& apiName, const std::string&) {
    Log::Error("调用取消，聊天社交SDK在Editor无 {} 功能，需打Android/iOS包才有", apiName);
    return std::nullopt;
}

}  // namespace Marlo::Hesk::Chat
