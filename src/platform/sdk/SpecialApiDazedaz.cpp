#include "platform/sdk/SpecialApiDazedaz.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/PlatformRecords.h"

namespace Marlo::Hesk {

namespace {

constexpr const char* DAZEDAZ_PID = "274";

struct ChannelCache {
    HeskText _heskpidraw;
};

HeskBack WithRawCode(HeskBack back) {
    return [back](int code, const HeskText& msg, const HeskText& dataStr) {
        back(SpecialApiUtil::GetRawSpecialCode(code), msg, dataStr);
    };
}

}  // namespace

bool SpecialApiUtil::IsHeskPidRaw(const std::string& pid) {
    HeskText& cached = Runtime::Service<ChannelCache>()._heskpidraw;
    if (IsNullOrEmpty(cached)) {
        cached = PlatformInfo(HeskSDK::invoke("getPlatformInfo")).heskpidraw;
    }
    return cached == pid;
}

int SpecialApiUtil::GetRawSpecialCode(int code) {
    switch (code) {
        case -2:
            return 2;
        case -1:
            return 1;
        case 1:
            return 0;
        default:
            return code;
    }
}

namespace SpecialApiDazedaz {

std::string AssiFunc::getNameById(int id) {
    static const std::map<int, std::string> NAMES{
        {SHARE_GAME, "分享游戏"}, {SHARE_IMG, "分享图片"}, {NOTICE, "通知"},   {SHOW_PIC, "图片"},
        {SHOW_OCS, "客服"},       {WEB_USER, "个人中心"},  {WEB_BBS, "论坛"},  {WEB_CHARGE, "充值"},
        {WEB_HOME, "官网"},       {WEB_ACTIVITY, "活动"},  {WEB_GIFT, "礼包"}, {MENU_HIDE, "隐藏"},
        {SHOW_SOCIETY, "圈子"},
    };
    return NAMES.contains(id) ? NAMES.at(id) : "新东西?";
}

bool IsDazedaz() { return SpecialApiUtil::IsHeskPidRaw(DAZEDAZ_PID); }

void ShowAssiFunc(int id, HeskBack back) {
    HeskSDK::invoke(API_TolvaAssiSupportFunc, HeskParam{{KEY_ASSI_FUNCS, std::to_string(id)}},
                    WithRawCode(std::move(back)));
}

void ShowAccountSetting(HeskBack back) {
    HeskSDK::invoke(API_TolvaSenselessAccountSetFunc, WithRawCode(std::move(back)));
}

void GetBindInfo(HeskBack back) { HeskSDK::invoke(API_TolvaSenselessGetBindInfo, WithRawCode(std::move(back))); }

void IsSupportPay(HeskBack back) { HeskSDK::invoke(API_TolvaSenselessIsSupportPay, WithRawCode(std::move(back))); }

}  // namespace SpecialApiDazedaz

}  // namespace Marlo::Hesk
