#include "platform/sdk/chat/MsgFactory.h"

#include "platform/sdk/chat/HeskChat.h"

namespace Marlo::Hesk::Chat::MsgFactory {

namespace {

Msg Create(const Recent& recent, MsgType type, const HeskParam& content) {
    HeskParam param{{"chatType", EnumName(recent.chatType)}, {"toId", recent.toId}, {"msgType", EnumName(type)}};
    param.fromJson(content.toJson());
    return Msg(HeskChat::invoke("createMsg", param));
}

}  // namespace

Msg CreateMsgText(const Recent& recent, const HeskText& text) {
    return Create(recent, MsgType::TEXT, {{"content", OrEmpty(text)}});
}

Msg CreateMsgImage(const Recent& recent, const HeskText& imagePath) {
    return Create(recent, MsgType::IMAGE, {{"imagePath", OrEmpty(imagePath)}});
}

Msg CreateMsgVoice(const Recent& recent, const HeskText& voicePath, int duration) {
    return Create(recent, MsgType::VOICE, {{"voicePath", OrEmpty(voicePath)}, {"duration", std::to_string(duration)}});
}

}  // namespace Marlo::Hesk::Chat::MsgFactory
