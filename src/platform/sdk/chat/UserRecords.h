#pragma once

#include "platform/sdk/chat/ChatEnums.h"
#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk::Chat {

/// The least that is known of a chat user.
struct MinUser : HeskParam {
    HeskText uuid;
    HeskText nick;
    HeskText avatar;

    bool IsAvail() const { return !IsNullOrEmpty(uuid); }

    HESK_RECORD(MinUser, HeskParam, uuid, nick, avatar)
};

/// A user's profile.
struct UserInfo : MinUser {
    SexType sex{};
    HeskText age;
    HeskText level;
    HeskText addr;
    HeskText desc;
    HeskText distance;
    HeskText remarkName;
    bool isOnline = false;
    bool followEach = false;
    bool isFollow = false;
    bool isFans = false;
    bool isUp = false;
    bool isEnemy = false;
    bool isBlack = false;
    bool beBlacked = false;
    int followNum = 0;
    int fansNum = 0;
    int upNum = 0;
    int enemyNum = 0;
    int blackNum = 0;

    HESK_RECORD(UserInfo, MinUser, sex, age, level, addr, desc, distance, remarkName, isOnline, followEach, isFollow,
                isFans, isUp, isEnemy, isBlack, beBlacked, followNum, fansNum, upNum, enemyNum, blackNum)
};

struct RankUserInfo : UserInfo {
    int rank = 0;
    int ascent = 0;
    int news = 0;
    int total = 0;

    HESK_RECORD(RankUserInfo, UserInfo, rank, ascent, news, total)
};

struct RankListInfo : HeskParam {
    std::optional<std::vector<RankUserInfo>> list;

    HESK_RECORD(RankListInfo, HeskParam, list)
};

struct LoginChange : HeskParam {
    int state = 0;
    HeskText msg;
    LoginStatus status{};
    std::shared_ptr<UserInfo> user;

    HESK_RECORD(LoginChange, HeskParam, state, msg, status, user)
};

struct UserChange : HeskParam {
    static constexpr int STATE_UPDATE_USERINFO = 1;
    static constexpr int STATE_FETCH_USERINFO = 2;
    static constexpr int STATE_FETCH_USER_LIST = 10;
    static constexpr int STATE_FETCH_USER_LIST_SEARCH = 10;
    static constexpr int STATE_FETCH_USER_LIST_NEAR = 11;
    static constexpr int STATE_FETCH_USER_LIST_RADAR = 12;
    static constexpr int STATE_FETCH_USER_LIST_SHAKE = 13;
    static constexpr int STATE_FETCH_USER_LIST_INTEREST = 14;
    static constexpr int STATE_FETCH_USER_LIST_RECOMMEND = 15;
    static constexpr int STATE_UPDATE_RELATION = 30;
    static constexpr int STATE_FETCH_RELATION_LIST = 31;
    static constexpr int STATE_FETCH_GROUP_MEMBERS = 50;

    int state = 0;
    std::optional<std::vector<UserInfo>> list;

    HESK_RECORD(UserChange, HeskParam, state, list)
};

/// How two users stand to each other.
struct RelationData : HeskParam {
    bool followed = false;
    bool befollowed = false;
    bool blacked = false;
    bool beblacked = false;
    bool enemy = false;
    bool beenemy = false;
    bool up = false;
    bool beup = false;

    HESK_RECORD(RelationData, HeskParam, followed, befollowed, blacked, beblacked, enemy, beenemy, up, beup)
};

struct RelationListConfig : HeskParam {
    HeskText filterName;
    bool isFollowedEach = false;
    HeskText uuid;
    SortType sortType{};

    HESK_RECORD(RelationListConfig, HeskParam, filterName, isFollowedEach, uuid, sortType)
};

struct RelationListInfo : HeskParam {
    int total = 0;
    int totalNew = 0;
    std::optional<std::vector<UserInfo>> list;

    HESK_RECORD(RelationListInfo, HeskParam, total, totalNew, list)
};

struct PhotoInfo : HeskParam {
    HeskText img_id;
    HeskText img_url;
    int up_num = 0;
    std::int64_t add_time = 0;
    PhotoStatus status{};
    bool is_up = false;
    int view_num = 0;

    HESK_RECORD(PhotoInfo, HeskParam, img_id, img_url, up_num, add_time, status, is_up, view_num)
};

}  // namespace Marlo::Hesk::Chat
