/*
 * Logs each answer of the publisher's SDK under one prefix and, for the login events, changes the
 * scene. A known user leads to the scene after login; a missing user or a switch of account leads
 * to the login scene.
 */
#include "platform/dorva/DorvaDemoListeners.h"

namespace Marlo::Dorva {

namespace {

// Scenes are loaded by these texts, so the spelling has to match the scenes' names exactly.
constexpr const char* LOGIN_SCENE = "LoginSence";
constexpr const char* AFTER_LOGIN_SCENE = "AfterLoginSence";

void Say(std::string_view text) { Log::Info("[DorvaSDK Vellix Demo] {}", text); }

}  // namespace

void PreConfigListenerImp::OnGameProtocol(int code) { Say(fmt::format("GameProtocolCode:{}", code)); }

// A null `user` means that nobody was logged in before. It is an ordinary outcome and leads to the
// login scene.
void PreConfigListenerImp::OnLastLoginUser(const MTolvaDorvaUser* user) {
    Say(user ? "User state:" + user->state : "No last login user!");
    Scenes::Load(user ? AFTER_LOGIN_SCENE : LOGIN_SCENE, SceneMode::Single);
}

void PreConfigListenerImp::OnSwitchAccount() {
    Say("Switch Account");
    Scenes::Load(LOGIN_SCENE, SceneMode::Single);
}

void LoginListenerImp::OnLoginSuccess(const MTolvaDorvaUser& user) {
    Say("LoginSuccess, user state: " + user.state);
    Scenes::Load(AFTER_LOGIN_SCENE, SceneMode::Single);
}

// Only logs, so the player stays in the current scene and can try again there.
void LoginListenerImp::OnLoginFail(int code, const std::string& message) {
    Say(fmt::format("LoginFail, code: {} message: {}", code, message));
}

void PrePayListenerImp::OnPrePaySuccess(const std::string& orderID) { Say("Prepay check success, orderId:" + orderID); }

void PrePayListenerImp::OnFail(int code, const std::string& message) {
    Say(fmt::format("Prepay check fail, code: {}message: {}", code, message));
}

// False is a valid answer, namely that no phone is bound; a check that failed arrives in `OnFail`.
void CheckPhoneBindListnerImp::OnPhoneBindStatus(bool isBinding) {
    Say(isBinding ? "Phone is binding" : "No phone binded");
}

void CheckPhoneBindListnerImp::OnFail(int code, const std::string& message) {
    Say(fmt::format("Check phone bind statu fail, code: {} message:{}", code, message));
}

void BindPhoneListenerImp::OnBindPhoneSuccess() { Say("Bind phone success."); }

void BindPhoneListenerImp::OnFail(int code, const std::string& message) {
    Say(fmt::format("Bind phone fail, code: {} message: {}", code, message));
}

void UserCenterListenerImp::OnClose() { Say("User center did close."); }

void CustomerServiceListenerImp::OnClose() { Say("Customer service did close."); }

void OnlineCustomerServiceListenerImp::OnClose() { Say("Online customer service did close."); }

}  // namespace Marlo::Dorva
