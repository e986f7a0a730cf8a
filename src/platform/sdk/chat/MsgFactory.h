#pragma once

#include "platform/sdk/chat/MessageRecords.h"

// Has the chat SDK make an outgoing message for a conversation.

namespace Marlo::Hesk::Chat::MsgFactory {

Msg CreateMsgText(const Recent& recent, const HeskText& text);
Msg CreateMsgImage(const Recent& recent, const HeskText& imagePath);
Msg CreateMsgVoice(const Recent& recent, const HeskText& voicePath, int duration);

}  // namespace Marlo::Hesk::Chat::MsgFactory
