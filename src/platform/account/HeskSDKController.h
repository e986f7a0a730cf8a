#pragma once

#include "platform/account/LoginCheck.h"

namespace Engine {
class WebRequest;
}

namespace Marlo::Hesk {
struct HeskUser;
}

namespace Marlo::Common::SDK {

using LoginCheck::LoginFailure;

// Raised on `DomainEvents`.
struct HeskLoginFailed {
    LoginFailure Reason = LoginFailure::Refused;
};
struct HeskLoginCanceled {};
struct HeskSwitchUserEvent {};

/// The game's side of the publisher SDK: each operation sends a command, and turns the reply into a result, a
/// callback or an event. A reply that never comes leaves its task waiting.
class HeskSDKController : public Object {
public:
    using CodeCallback = Callback<void(int code)>;

    /// Whether the SDK came up. This must be the run's first command.
    Task<bool> Init();

    /// These give an `UpdateStateCode`.
    Task<int> DoCheckUpdate();
    static void CheckUpdate(CodeCallback callback);

    static Task<> SaveAgreement(bool agree);
    static void ShowUserAgreement();
    static void ShowPrivacy();
    static void ShowChildPrivacy();

    /// The replies to these two are only logged.
    static void GetDeviceCutout();
    static void DeviceAdaptCutout();

    /// These give a `LoginStateCode`. A success comes only once the login check has passed.
    Task<int> DoLogin();
    /// When the SDK answers by logging out, the logout action runs and this never completes.
    Task<int> DoSwitchUser();
    /// Listens for login states in place of any earlier listener.
    void SetCallbackLoginState(CodeCallback callback);
    static void Login();
    static void SwitchUser();
    void LoginCallback(int code, const HeskText& msg, const HeskText& dataStr);
    /// Tells whether the last login check passed; no request is made.
    void DoVerifyUser(const Callback<void(bool isVerified)>& callback) const;

    void SetLogoutCallBack(Action action) { m_onLogoutAction = std::move(action); }
    void OnLogoutSucc();
    /// Forgets the user and the role.
    void ClearDemoUser();
    /// Changes nothing: the game has one fixed role, which a passed login check writes. A game with roles of its
    /// own would choose one for the user here.
    void AutoFillRoleInfo(const HeskUser& user) const;

    /// Whether the SDK has an exit dialog of its own.
    static bool IsSupportExitDialog();
    /// `onCustom` runs when the SDK leaves the dialog to the game.
    static void ShowExitAppDialog(Action onCustom);
    /// The application quits when the SDK has answered.
    static void ReleaseAndExit();

    /// Buys the test product.
    static void DoPay();

    // The login check, in HeskSDKControllerLogin.cpp.

    /// Has a server confirm the login that the SDK reported, then answers whoever waits: with `code`, or with a
    /// failure.
    Task<> OnLoginSuccess(int code);
    /// Hands a check answer to the SDK. A success signs the user in and sends the reports; gives why it was none.
    LoginFailure HandleOauthResult(const HeskText& oauthStr);
    static void SendOAuthDataToHesk(const HeskText& oauthStr);
    /// Gives the request once it has ended, whatever the outcome, or after three seconds. A reply is a short record.
    static Task<std::shared_ptr<WebRequest>> HttpPost(std::string url, std::string json);
    /// Empty while no server is set.
    static std::string LoginVerifyURL();

private:
    /// Gives the first login state that follows the command.
    Task<int> AwaitLoginState(void (*sendCommand)());
    void FailLogin(LoginFailure reason);

    Action m_onLogoutAction;
    CodeCallback m_loginCallback;
    HeskText m_dataStr;  ///< The SDK's login data, from a login until the logout.
    bool m_isVerified = false;
};

}  // namespace Marlo::Common::SDK

namespace Marlo {
using namespace Common::SDK;
}
