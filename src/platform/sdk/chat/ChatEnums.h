#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk::Chat {

enum class ChatType { UNDEFINE = 0, SINGLE = 1, GROUP = 2, CHANNEL = 3 };
REFLECT_ENUM(ChatType, UNDEFINE, SINGLE, GROUP, CHANNEL)

enum class SingleType { UNDEFINE = 0, SINGLE = 1, HELPDESK = 2, RECOMMEND = 3 };
REFLECT_ENUM(SingleType, UNDEFINE, SINGLE, HELPDESK, RECOMMEND)

enum class GroupType { UNDEFINE = 0, GROUP = 1, GROUP_ADV = 2 };
REFLECT_ENUM(GroupType, UNDEFINE, GROUP, GROUP_ADV)

enum class ChannelType {
    UNDEFINE = 0,
    SHIJIE = 11,
    QUYU = 12,
    GONGHUI = 13,
    BANGPAI = 14,
    DUIWU = 15,
    DUIWU_TEMP = 16,
    GAME_ROOM = 17,
    DUIWU_INVITE = 18,
    GAME_ROOM_TEAM = 19
};
REFLECT_ENUM(ChannelType, UNDEFINE, SHIJIE, QUYU, GONGHUI, BANGPAI, DUIWU, DUIWU_TEMP, GAME_ROOM, DUIWU_INVITE,
             GAME_ROOM_TEAM)

enum class SaveType { NOT_SAVE = 0, SAVE = 1 };
REFLECT_ENUM(SaveType, NOT_SAVE, SAVE)

enum class SexType { UNDEFINE = 0, MALE = 1, FEMALE = 2 };
REFLECT_ENUM(SexType, UNDEFINE, MALE, FEMALE)

enum class LoginStatus { NOT_LOGIN = 0, SUCC = 1, FAIL = -1, BREAK = -2, LOGOUT = -3, LOGIN_OTHER_PLACE = -4 };
REFLECT_ENUM(LoginStatus, NOT_LOGIN, SUCC, FAIL, BREAK, LOGOUT, LOGIN_OTHER_PLACE)

enum class MsgType {
    UNDEFINE = 0,
    TEXT = 1,
    IMAGE = 2,
    VOICE = 3,
    VIDEO = 4,
    LOCATION = 5,
    LINK = 6,
    MUSIC = 7,
    FILE = 8,
    CARD = 9,
    TIP = 10,
    NOTICE = 11,
    CLICKABLE = 12,
    BROAD = 13,
    CUSTOM = 50,
    CUSTOM1 = 51,
    CUSTOM2 = 52,
    CUSTOM3 = 53,
    CUSTOM4 = 54,
    CUSTOM5 = 55,
    CUSTOM6 = 56,
    CUSTOM7 = 57,
    CUSTOM8 = 58,
    CUSTOM9 = 59
};
REFLECT_ENUM(MsgType, UNDEFINE, TEXT, IMAGE, VOICE, VIDEO, LOCATION, LINK, MUSIC, FILE, CARD, TIP, NOTICE, CLICKABLE,
             BROAD, CUSTOM, CUSTOM1, CUSTOM2, CUSTOM3, CUSTOM4, CUSTOM5, CUSTOM6, CUSTOM7, CUSTOM8, CUSTOM9)

enum class MsgDir { UNDEFINE = 0, SEND = 1, RECEIVE = 2 };
REFLECT_ENUM(MsgDir, UNDEFINE, SEND, RECEIVE)

enum class MsgStatus { UNDEFINE = 0, DRAFT = 1, SENDING = 2, SUCC = 3, FAIL = 4 };
REFLECT_ENUM(MsgStatus, UNDEFINE, DRAFT, SENDING, SUCC, FAIL)

enum class PhotoStatus { UNCHECK = 0, CHECK_FAIL = -1, CHECK_SUCC = 1, DELETED = -2 };
REFLECT_ENUM(PhotoStatus, UNCHECK, CHECK_FAIL, CHECK_SUCC, DELETED)

enum class PhotoUploadType { UNDEFINE = 0, ICON = 1, PHOTO = 2, CHAT_IMAGE = 3 };
REFLECT_ENUM(PhotoUploadType, UNDEFINE, ICON, PHOTO, CHAT_IMAGE)

enum class RelationType {
    UNDEFINE = 0,
    FRIEND = 1,
    UNFRIEND = -1,
    UP = 2,
    UNUP = -2,
    FOLLOW = 3,
    UNFOLLOW = -3,
    BLACK = 4,
    UNBLACK = -4,
    ENEMY = 5,
    UNENEMY = -5,
    FANS = 6
};
REFLECT_ENUM(RelationType, UNDEFINE, FRIEND, UNFRIEND, UP, UNUP, FOLLOW, UNFOLLOW, BLACK, UNBLACK, ENEMY, UNENEMY, FANS)

enum class SortType { UNDEFINE = 0, TIME = 1, ONLINE = 2 };
REFLECT_ENUM(SortType, UNDEFINE, TIME, ONLINE)

namespace ChatTypeUtil {

inline std::string GetName(ChatType type) {
    switch (type) {
        case ChatType::SINGLE:
            return "[私聊]";
        case ChatType::GROUP:
            return "[群聊]";
        case ChatType::CHANNEL:
            return "[频道]";
        default:
            return "[未知]";
    }
}

}  // namespace ChatTypeUtil

}  // namespace Marlo::Hesk::Chat
