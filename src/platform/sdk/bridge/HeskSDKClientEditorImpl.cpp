#include "platform/sdk/bridge/HeskSDKClientEditorImpl.h"

#include "engine/core/Utf8.h"
#include "engine/system/Checksums.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "platform/sdk/HeskUtil.h"
#include "platform/sdk/bridge/HeskInvoker.h"
#include "platform/sdk/payloads/PlatformRecords.h"
#include "platform/sdk/payloads/ResultCodes.h"

namespace Marlo::Hesk {

namespace {

constexpr int FAILURE = -1;
constexpr int CANCELLED = -2;
constexpr const char* GAME_ID = "1000001";
constexpr const char* DEFAULT_USER_NAME = "Player";

/// The commands that only have their parameters checked.
const std::map<std::string, std::vector<std::string>> REQUIRED_KEYS{
    {"saveSelect", {"isSelect"}},
    {"logLoginFinish", {"uid"}},
    {"logSelectServer", {"serverId"}},
    {"logCreateRole", {"roleId", "roleName", "serverId", "serverName"}},
    {"logRoleLevel", {"roleLevel", "serverId"}},
    {"logEnterGame", {"roleId", "roleName", "roleLevel", "serverId", "serverName"}},
    {"pay", {"price", "productId", "productName", "productCount", "rate", "uid", "serverId", "roleId", "roleName"}},
};

std::string MakeToken(const std::string& uid, const std::string& name) {
    std::string ascii;
    for (const char32_t character : Utf8::Decode(uid + name)) {
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return Md5Hex(ascii);
}

std::string ValueOr(const HeskText& text, const std::string& fallback) {
    return IsNullOrEmpty(text) ? fallback : *text;
}

}  // namespace

const std::map<std::string, HeskSDKClientEditorImpl::Command> HeskSDKClientEditorImpl::COMMANDS{
    {"setCallbackInitState", &HeskSDKClientEditorImpl::setCallbackInitState},
    {"setCallbackLoginState", &HeskSDKClientEditorImpl::setCallbackLoginState},
    {"checkUpdate", &HeskSDKClientEditorImpl::checkUpdate},
    {"login", &HeskSDKClientEditorImpl::login},
    {"switchUser", &HeskSDKClientEditorImpl::switchUser},
    {"logout", &HeskSDKClientEditorImpl::logout},
    {"setOauthData", &HeskSDKClientEditorImpl::setOauthData},
    {"showExitDialog", &HeskSDKClientEditorImpl::showExitDialog},
    {"release", &HeskSDKClientEditorImpl::release},
    {"hasCutout", &HeskSDKClientEditorImpl::reportCutout},
    {"adaptCutout", &HeskSDKClientEditorImpl::reportCutout},
    {"showWebView", &HeskSDKClientEditorImpl::showWebView},
};

const std::map<std::string, HeskSDKClientEditorImpl::Query> HeskSDKClientEditorImpl::QUERIES{
    {"getPlatformInfo", &HeskSDKClientEditorImpl::getPlatformInfo},
    {"getDeviceInfo", &HeskSDKClientEditorImpl::getDeviceInfo},
    {"getStorageRoot", &HeskSDKClientEditorImpl::getStorageRoot},
};

HeskSDKClientEditorImpl::HeskSDKClientEditorImpl()
    : _platformInfo{{"heskgid", GAME_ID},  {"heskpid", "0"},        {"heskpidraw", "0"},
                    {"heskptag", "demo"},  {"heskptagraw", "demo"}, {"channelHesk", "Tolva_demo"},
                    {"channelVask", "270"}},
      _deviceInfo{{"deviceId", "PC_1234888"}, {"deviceName", "VellixEditor"}, {"deviceType", "pc"},
                  {"sdkVersion", "3.0.0.0"},  {"osVersion", "1.0"},           {"networkName", "WIFI"},
                  {"operatorName", "未知"},   {"packageName", "未知"}} {}

bool HeskSDKClientEditorImpl::Knows(const std::string& api) {
    return COMMANDS.contains(api) || QUERIES.contains(api) || REQUIRED_KEYS.contains(api);
}

HeskText HeskSDKClientEditorImpl::Run(const std::string& api, HeskParam param) {
    if (QUERIES.contains(api)) {
        return (this->*QUERIES.at(api))();
    }
    if (COMMANDS.contains(api)) {
        (this->*COMMANDS.at(api))(param);
        return std::nullopt;
    }
    for (const std::string& key : REQUIRED_KEYS.at(api)) {
        if (IsNullOrEmpty(param[key])) {
            Log::Error("调用错误！接口 {} 的参数 {} 为空，请传正式值！", api, key);
        }
    }
    return std::nullopt;
}

std::string HeskSDKClientEditorImpl::CheckLogin(const HeskParam& loginData) {
    const auto user = std::make_shared<HeskUser>();
    user->uid = loginData["uid"];
    user->name = loginData["name"];
    const HeskText token = ReadOrEmpty<HeskParam>(loginData["ext"])["token"];
    const bool isValid = token == MakeToken(OrEmpty(user->uid), OrEmpty(user->name));

    OauthInfo answer;
    answer.code = isValid ? HeskCode::SUCCESS : FAILURE;
    answer.msg = getTag(answer.code);
    answer.content = isValid ? user : nullptr;
    return answer.toJson();
}

std::string HeskSDKClientEditorImpl::getTag(int code) {
    switch (code) {
        case HeskCode::SUCCESS:
            return "succ";
        case FAILURE:
            return "fail";
        case CANCELLED:
            return "cancel";
        default:
            return std::to_string(code);
    }
}

void HeskSDKClientEditorImpl::setCallbackInitState(HeskParam& param) {
    param.put(HeskParam::KEY_KEEP, "true");
    Reply(param, HeskCode::SUCCESS, "succ");
}

void HeskSDKClientEditorImpl::setCallbackLoginState(HeskParam& param) {
    param.put(HeskParam::KEY_KEEP, "true");
    _paramLoginState = param;
}

void HeskSDKClientEditorImpl::checkUpdate(HeskParam& param) {
    ReplyAsAsked(param, UpdateStateCode::NO_UPDATE, "no update");
}

void HeskSDKClientEditorImpl::login(HeskParam& param) {
    const int code = param.get("code", LoginStateCode::LOGIN_SUCC);
    Reply(_paramLoginState, code, param.get("msg", getTag(code)), MakeLoginData(param, "u_001"));
}

void HeskSDKClientEditorImpl::switchUser(HeskParam& param) {
    Reply(_paramLoginState, LoginStateCode::SWITCH_SUCC, "switch succ", MakeLoginData(param, "u_002"));
}

void HeskSDKClientEditorImpl::logout(HeskParam&) {
    Reply(_paramLoginState, LoginStateCode::LOGOUT_SUCC, "logout succ");
}

void HeskSDKClientEditorImpl::setOauthData(HeskParam& param) {
    const HeskText answer = param["oauthData"];
    if (!answer) {
        Log::Error("setOauthData参数错误，oauthData没传值 {}", HeskUtil::MaskSecrets(param.toJson()));
        return;
    }
    // Only a text that is no integer gives each fallback back.
    const HeskText code = ReadOrEmpty<HeskParam>(answer)["code"];
    if (HeskParam::parseValue(code, 0) != HeskParam::parseValue(code, 1)) {
        Log::Error(
            "setOauthData 接口 oauthData 参数的值解析错误，请原样回传服务端http登录验证接口返回的字符串，不用拆散重组 "
            "{}",
            HeskUtil::MASK);
    }
}

void HeskSDKClientEditorImpl::showExitDialog(HeskParam& param) {
    ReplyAsAsked(param, ExitDialogCode::SHOW_CUSTOM_EXIT_DIALOG, "显示游戏的自定义退出对话框");
}

void HeskSDKClientEditorImpl::release(HeskParam& param) { ReplyAsAsked(param, HeskCode::SUCCESS, "release succ"); }

void HeskSDKClientEditorImpl::reportCutout(HeskParam& param) {
    const bool hasCutout = Screen::SafeArea().Size() != Screen::Size();
    ReplyAsAsked(param, hasCutout ? HeskCode::SUCCESS : FAILURE, hasCutout ? "cutout" : "no cutout");
}

void HeskSDKClientEditorImpl::showWebView(HeskParam& param) {
    const std::string url = OrEmpty(param["webUrl"]);
    const int code = HeskUtil::IsHttpUrl(url) && Device::Current().OpenUrl(url) ? HeskCode::SUCCESS : FAILURE;
    Reply(param, code, getTag(code));
}

std::shared_ptr<HeskParam> HeskSDKClientEditorImpl::MakeLoginData(const HeskParam& param,
                                                                  const std::string& defaultUid) const {
    const std::string uid = ValueOr(param["uid"], defaultUid);
    const std::string name = ValueOr(param["name"], DEFAULT_USER_NAME);
    const HeskParam user{{"uid", uid}, {"name", name}};
    HeskParam proof = user;
    proof.put("token", MakeToken(uid, name))
        .put("heskpid", _platformInfo["heskpid"])
        .put("heskgid", _platformInfo["heskgid"]);

    const auto data = std::make_shared<HeskParam>(user);
    data->putObj("ext", proof);
    return data;
}

void HeskSDKClientEditorImpl::Reply(const HeskParam& command, int code, std::string msg,
                                    std::shared_ptr<HeskParam> data) const {
    HeskResult result;
    result.code = code;
    result.msg = std::move(msg);
    result.data = std::move(data);
    result.put(HeskParam::KEY_ID, command[HeskParam::KEY_ID]).put(HeskParam::KEY_KEEP, command[HeskParam::KEY_KEEP]);
    if (_invoker) {
        _invoker->onCallbackDefault(result.toJson());
    }
}

void HeskSDKClientEditorImpl::ReplyAsAsked(const HeskParam& command, int usualCode, const std::string& usualMsg) const {
    const int code = command.get("code", usualCode);
    Reply(command, code, command.get("msg", code == usualCode ? usualMsg : getTag(code)));
}

}  // namespace Marlo::Hesk
