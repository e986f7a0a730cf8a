#pragma once

#include <map>

#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk {

class HeskInvoker;

/// The publisher's SDK, simulated for a desktop. Replies arrive inside the command's call, and the parameters
/// "code" and "msg" let a caller choose the outcome.
class HeskSDKClientEditorImpl {
public:
    HeskSDKClientEditorImpl();

    static bool Knows(const std::string& api);
    /// Carries out a command that it knows, and gives its answer.
    HeskText Run(const std::string& api, HeskParam param);
    void setInvoker(HeskInvoker& invoker) { _invoker = &invoker; }

    /// Stands in for the login-check server: the check answer for login data, by the token in its "ext".
    static std::string CheckLogin(const HeskParam& loginData);
    /// The usual message for a code.
    static std::string getTag(int code);

private:
    using Command = void (HeskSDKClientEditorImpl::*)(HeskParam&);
    using Query = std::string (HeskSDKClientEditorImpl::*)() const;
    static const std::map<std::string, Command> COMMANDS;
    static const std::map<std::string, Query> QUERIES;

    std::string getPlatformInfo() const { return _platformInfo.toJson(); }
    std::string getDeviceInfo() const { return _deviceInfo.toJson(); }
    std::string getStorageRoot() const { return Files::DataFolder().string(); }

    void setCallbackInitState(HeskParam& param);
    void setCallbackLoginState(HeskParam& param);
    void checkUpdate(HeskParam& param);
    void login(HeskParam& param);
    void switchUser(HeskParam& param);
    void logout(HeskParam& param);
    void setOauthData(HeskParam& param);
    void showExitDialog(HeskParam& param);
    void release(HeskParam& param);
    void reportCutout(HeskParam& param);
    void showWebView(HeskParam& param);

    std::shared_ptr<HeskParam> MakeLoginData(const HeskParam& param, const std::string& defaultUid) const;
    void Reply(const HeskParam& command, int code, std::string msg, std::shared_ptr<HeskParam> data = {}) const;
    /// Replies with the outcome that the command asks for, or else the usual one.
    void ReplyAsAsked(const HeskParam& command, int usualCode, const std::string& usualMsg) const;

    HeskParam _platformInfo;
    HeskParam _deviceInfo;
    HeskInvoker* _invoker = nullptr;  ///< It owns the client, and so this.
    HeskParam _paramLoginState;       ///< The listener's command, which carries its callback id.
};

}  // namespace Marlo::Hesk
