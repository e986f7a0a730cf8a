#pragma once

#include "platform/sdk/chat/UserRecords.h"

namespace Marlo::Hesk::Chat {

/// A member of a group or a channel.
struct MinMember : MinUser {
    static constexpr int FLAG_MEMBER = 0;
    static constexpr int FLAG_OWNER = 1;
    static constexpr int FLAG_ADMIN = 2;

    HeskText flag;

    HESK_RECORD(MinMember, MinUser, flag)
};

/// What can happen to a group, and to a channel as well.
struct MembershipStates {
    static constexpr int STATE_CREATE = 1;
    static constexpr int STATE_INVITE = 2;
    static constexpr int STATE_KICK = 3;
    static constexpr int STATE_EXIT = 4;
    static constexpr int STATE_CHANGE_NAME = 5;
};

struct MinGroup : HeskParam {
    HeskText groupId;
    HeskText groupName;
    GroupType groupType{};
    HeskText owner;

    HESK_RECORD(MinGroup, HeskParam, groupId, groupName, groupType, owner)
};

struct GroupInfo : MinGroup {
    int maxCount = 0;
    int memberCount = 0;
    std::int64_t addTime = 0;
    std::optional<std::vector<MinMember>> members;

    HESK_RECORD(GroupInfo, MinGroup, maxCount, memberCount, addTime, members)
};

struct GroupChange : MinGroup, MembershipStates {
    HeskText fromId;
    HeskText fromName;
    int state = 0;
    std::optional<std::vector<MinMember>> members;

    HESK_RECORD(GroupChange, MinGroup, fromId, fromName, state, members)
};

struct MinChannel : HeskParam {
    HeskText channelId;
    HeskText channelName;
    ChannelType channelType{};
    HeskText owner;
    HeskText avatar;

    HESK_RECORD(MinChannel, HeskParam, channelId, channelName, channelType, owner, avatar)
};

struct ChannelInfo : MinChannel {
    HeskText desc;
    int maxCount = 0;
    int memberCount = 0;
    int joinLimit = 0;
    SaveType saveType{};
    HeskText addTime;
    std::optional<std::vector<MinMember>> members;

    HESK_RECORD(ChannelInfo, MinChannel, desc, maxCount, memberCount, joinLimit, saveType, addTime, members)
};

struct ChannelChange : MinChannel, MembershipStates {
    static constexpr int STATE_JOIN = 6;
    static constexpr int STATE_SET_QUIET = 7;

    HeskText fromId;
    HeskText fromName;
    int state = 0;
    std::optional<std::vector<MinMember>> members;

    HESK_RECORD(ChannelChange, MinChannel, fromId, fromName, state, members)
};

}  // namespace Marlo::Hesk::Chat
