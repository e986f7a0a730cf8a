#pragma once

#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk {

/// A user of the platform.
struct HeskUser : HeskParam {
    HeskText uid;
    HeskText name;

    bool IsAvail() const { return !IsNullOrEmpty(uid); }

    HESK_RECORD(HeskUser, HeskParam, uid, name)
};

/// The game role that reports are about.
struct HeskRole : HeskParam {
    HeskText roleId;
    HeskText roleName;
    HeskText roleLevel;
    HeskText serverId;
    HeskText serverName;

    HESK_RECORD(HeskRole, HeskParam, roleId, roleName, roleLevel, serverId, serverName)
};

/// The answer of a login check.
struct OauthInfo : HeskParam {
    int code = 0;
    HeskText msg;
    std::shared_ptr<HeskUser> content;

    bool isOauthSucc() const { return HeskCode::isSucc(code) && content && content->IsAvail(); }

    HESK_RECORD(OauthInfo, HeskParam, code, msg, content)
};

/// The answer of "getDeviceInfo".
struct DeviceInfo : HeskParam {
    HeskText deviceId;
    HeskText deviceName;
    HeskText deviceType;
    HeskText appVersion;
    HeskText sdkVersion;
    HeskText osVersion;
    HeskText networkName;
    HeskText operatorName;
    HeskText packageName;

    HESK_RECORD(DeviceInfo, HeskParam, deviceId, deviceName, deviceType, appVersion, sdkVersion, osVersion, networkName,
                operatorName, packageName)
};

/// The answer of "getPlatformInfo".
struct PlatformInfo : HeskParam {
    HeskText heskgid;
    HeskText heskpid;
    HeskText heskpidraw;
    HeskText heskptag;
    HeskText heskptagraw;
    HeskText channelHesk;
    HeskText channelVask;

    HESK_RECORD(PlatformInfo, HeskParam, heskgid, heskpid, heskpidraw, heskptag, heskptagraw, channelHesk, channelVask)
};

/// The parameters of "pay".
struct ProductInfo : HeskParam {
    HeskText price;
    HeskText productId;
    HeskText productName;
    HeskText productDesc;
    HeskText productCount;
    HeskText rate;
    HeskText coinName;
    HeskText uid;
    HeskText serverId;
    HeskText roleId;
    HeskText roleName;
    HeskText roleLevel;
    HeskText callbackInfo;

    HESK_RECORD(ProductInfo, HeskParam, price, productId, productName, productDesc, productCount, rate, coinName, uid,
                serverId, roleId, roleName, roleLevel, callbackInfo)
};

}  // namespace Marlo::Hesk
