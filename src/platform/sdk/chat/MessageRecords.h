#pragma once

#include "platform/sdk/chat/ChatEnums.h"
#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk::Chat {

/// What a message carries beside its text. One of no known kind keeps its values as free ones.
struct MsgAttach : HeskParam {
    using HeskParam::HeskParam;

    /// Replaces a plain attachment by the record that goes with the message's type.
    static void Retype(std::shared_ptr<MsgAttach>& attach, MsgType type);
};

struct MsgAttachFile : MsgAttach {
    int status = 0;
    HeskText url;
    HeskText path;
    HeskText md5;
    std::int64_t size = 0;

    HESK_RECORD(MsgAttachFile, MsgAttach, status, url, path, md5, size)
};

struct MsgAttachImage : MsgAttachFile {
    int w = 0;
    int h = 0;

    HESK_RECORD(MsgAttachImage, MsgAttachFile, w, h)
};

struct MsgAttachVoice : MsgAttachFile {
    int duration = 0;
    bool isListen = false;

    HESK_RECORD(MsgAttachVoice, MsgAttachFile, duration, isListen)
};

/// A chat message.
struct Msg : HeskParam {
    HeskText fromId;
    HeskText fromName;
    HeskText toId;
    HeskText toName;
    HeskText content;
    std::int64_t time = 0;
    std::int64_t stime = 0;
    HeskText msgId;
    MsgDir dir{};
    ChatType chatType{};
    HeskText subType;
    MsgType msgType{};
    std::shared_ptr<MsgAttach> attach;

    bool isAvail() const { return !IsNullOrEmpty(toId) && chatType != ChatType::UNDEFINE; }
    void fromJson(const HeskText& json) override;

    HESK_RECORD(Msg, HeskParam, fromId, fromName, toId, toName, content, time, stime, msgId, dir, chatType, subType,
                msgType, attach)
};

/// Messages that were sent or received; `dir` follows from `status`.
struct MsgChange : HeskParam {
    HeskText status;
    MsgDir dir{};
    std::optional<std::vector<Msg>> msgs;

    void fromJson(const HeskText& json) override;

    HESK_RECORD(MsgChange, HeskParam, status, dir, msgs)
};

/// A conversation, with its last message.
struct Recent : HeskParam {
    HeskText fromId;
    HeskText toId;
    HeskText toName;
    ChatType chatType{};
    int subType = 0;
    MsgType type{};
    HeskText content;
    std::shared_ptr<MsgAttach> attach;
    MsgDir dir{};
    int unreadCount = 0;
    bool isTop = false;
    bool isNotify = false;
    std::int64_t time = 0;
    bool isDel = false;

    bool isSame(const Recent* other) const { return other && other->toId == toId && other->chatType == chatType; }
    void fromJson(const HeskText& json) override;

    HESK_RECORD(Recent, HeskParam, fromId, toId, toName, chatType, subType, type, content, attach, dir, unreadCount,
                isTop, isNotify, time, isDel)
};

struct RecentChange : HeskParam {
    static constexpr int STATE_UNDEFINE = 0;
    static constexpr int STATE_ON_GROUP_CREATE = 1;
    static constexpr int STATE_ON_GROUP_INVITE = 2;
    static constexpr int STATE_ON_GROUP_KICK = 3;
    static constexpr int STATE_ON_GROUP_EXIT = 4;
    static constexpr int STATE_ON_GROUP_NAME_CHANGE = 5;
    static constexpr int STATE_ON_MSG_CREATE = 11;
    static constexpr int STATE_ON_SINGLE_CREATE = 12;
    static constexpr int STATE_ON_CHANNEL_CREATE = 13;
    static constexpr int STATE_USER_DEL = 21;
    static constexpr int STATE_USER_UPDATE = 22;
    static constexpr int STATE_USER_CLEAR_UNREAD = 23;
    static constexpr int STATE_ON_USERINFO_CHANGE = 51;
    static constexpr int STATE_USER_CUSTOM = 100;

    int state = 0;
    std::shared_ptr<Recent> recent;

    HESK_RECORD(RecentChange, HeskParam, state, recent)
};

}  // namespace Marlo::Hesk::Chat
