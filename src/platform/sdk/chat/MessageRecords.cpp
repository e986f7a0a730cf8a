#include "platform/sdk/chat/MessageRecords.h"

namespace Marlo::Hesk::Chat {

void MsgAttach::Retype(std::shared_ptr<MsgAttach>& attach, MsgType type) {
    if (!attach) {
        return;
    }
    if (type == MsgType::IMAGE) {
        attach = std::make_shared<MsgAttachImage>(attach->toJson());
    } else if (type == MsgType::VOICE) {
        attach = std::make_shared<MsgAttachVoice>(attach->toJson());
    } else if (type == MsgType::FILE) {
        attach = std::make_shared<MsgAttachFile>(attach->toJson());
    }
}

void Msg::fromJson(const HeskText& json) {
    HeskParam::fromJson(json);
    MsgAttach::Retype(attach, msgType);
}

void Recent::fromJson(const HeskText& json) {
    HeskParam::fromJson(json);
    MsgAttach::Retype(attach, type);
}

void MsgChange::fromJson(const HeskText& json) {
    HeskParam::fromJson(json);
    const std::string direction = StringHelper::ToLower(OrEmpty(status));
    if (direction == "recv" || direction == "receive") {
        dir = MsgDir::RECEIVE;
    } else {
        dir = direction == "send" ? MsgDir::SEND : MsgDir::UNDEFINE;
    }
}

}  // namespace Marlo::Hesk::Chat
