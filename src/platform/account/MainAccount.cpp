/*
 * Runs the account side of the game: SDK start, update check, agreement, login, and later the
 * switch or logout. The start-up flow is a chain of awaits around the agreement screen, and a
 * logout may replace that screen during any of them. The flow therefore holds the screen as a
 * `Ref` and tests it again after waiting. `m_logoutCount` serves the switch flow in a similar way,
 * by showing whether a logout ran while it waited for the SDK.
 */
#include "engine/system/WebRequest.h"
#include "framework/csv/CsvReader.h"
#include "game/Main.h"
#include "platform/PlatformSetting.h"
#include "platform/account/LoginCheck.h"
#include "platform/screens/HeskAgreementController.h"
#include "platform/screens/ScreenWaits.h"
#include "platform/sdk/HeskSDKEnv.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "services/settings/DebuggerSetting.h"
#include "ui/UIManager.h"
#include "ui/menu/MenuHandler.h"

namespace Marlo {

namespace {

constexpr float PAUSE_AFTER_LOGIN = 1;
constexpr float CLOSING_FADE_TIME = 1.5f;

Ref<HeskAgreementController> AgreementScreen() { return UIManager::I()->Outgame->HeskAgreementController; }

}  // namespace

// Never gives false: each failure shows the dialog, waits for the player to confirm and then calls
// this method again. Callers thus wait until the SDK has come up.
Task<bool> Main::InitHeskSDK() {
    const bool isInitialised = co_await m_heskSdkController.Init();
    if (isInitialised) {
        co_await PollPause();
        co_return true;
    }
    const CompletionSource<> retry;
    DialogHandler& dialog = UIManager::I()->Dialog();
    dialog.Confirm("Hesk SDK initializ failed, retry", [retry] { retry.TrySetResult(); });
    co_await retry.GetTask();
    co_await InitHeskSDK();
    // After several failures the innermost call gets here first and may have hidden the dialog
    // already, hence the test.
    if (dialog.IsShow()) {
        dialog.Hidden(true);
    }
    co_return true;
}

Task<bool> Main::InvokeHeskSdkFlow() {
    // Set before anything else, because the controller runs this action on whichever logout the
    // SDK reports.
    m_heskSdkController.SetLogoutCallBack({this, &Main::OnLogout});
    float startedAt = Time::UnscaledNow();
    co_await CheckUpdate();
    Log::Info("HeskSDK update cost:{} secs", Time::UnscaledNow() - startedAt);
    startedAt = Time::UnscaledNow();
    HandleScreenCutout();
    Log::Info("Screen Cutout cost:{} secs", Time::UnscaledNow() - startedAt);

    FadeOutBootScreen();
    const Ref<HeskAgreementController> screen = AgreementScreen();
    co_await UserSelectAgreement(screen);
    bool isLoggedIn = false;
    // A failed or cancelled login leads back to waiting for a press. The loop also ends when the
    // screen has gone, which the code after the pauses has to tell apart from a login.
    while (screen && !isLoggedIn) {
        co_await screen->WaitPressToStart();
        isLoggedIn = HandleLoginStateCode(co_await m_heskSdkController.DoLogin());
    }

    co_await UnscaledSeconds(PAUSE_AFTER_LOGIN);
    if (screen) {
        screen->DoFade(CLOSING_FADE_TIME);
        co_await UnscaledSeconds(CLOSING_FADE_TIME);
    }
    if (!screen) {
        // A logout has replaced the screen and started another flow, so this one must never reach the menu.
        co_await CompletionSource<>().GetTask();
    }
    screen->Close();
    Log::Info("SDK Flow finished");
    co_return true;
}

// A bad code starts the exit, but the quit is requested only when the SDK answers the release.
// Until then this returns and the flow carries on.
Task<> Main::CheckUpdate() {
    // Not inside the condition: g++ 12 miscompiles a co_await there.
    const int code = co_await m_heskSdkController.DoCheckUpdate();
    if (!HandleUpdateStateCode(code)) {
        m_heskSdkController.ReleaseAndExit();
    }
}

// Lists only the codes that stop the game. Any other code, even an unknown one, lets it go on.
bool Main::HandleUpdateStateCode(int code) {
    using namespace UpdateStateCode;
    return code != UPDATE_FAIL && code != SHOW_FORCE_UPDATE && code != CANCEL_FORCE_UPDATE;
}

void Main::HandleScreenCutout() {
    m_heskSdkController.GetDeviceCutout();
    m_heskSdkController.DeviceAdaptCutout();
}

Task<> Main::UserSelectAgreement(Ref<HeskAgreementController> screen) {
    screen->Init(&m_heskSdkController);
    screen->ShowToggle();
    // An agreement that the screen already counts as given is not saved again.
    if (screen->AgreementSuccess()) {
        co_return;
    }
    // The screen is tested first on each round, since a logout during the pause may have removed
    // it.
    while (screen && !screen->AgreementSuccess()) {
        co_await PollPause();
    }
    // With the screen gone, consent must not be saved: the logout has just withdrawn it.
    if (screen) {
        screen->Save(true);
        co_await m_heskSdkController.SaveAgreement(true);
    }
}

// Both successes count as logged in and end the login loop, but only `LOGIN_SUCC` sets up the flow
// manager here.
bool Main::HandleLoginStateCode(int code) {
    Log::Info("Handle login : {}", code);
    if (code == LoginStateCode::LOGIN_SUCC) {
        VerifyCNData();
    }
    return code == LoginStateCode::LOGIN_SUCC || code == LoginStateCode::SWITCH_SUCC;
}

void Main::VerifyCNData() { InitCNData(OrEmpty(HeskSDKEnv::I().HeskUser.name)); }

void Main::InitCNData(const std::string& /*name*/) { m_flowManager.Init(FlowMode::Ingame, m_flowData); }

Task<> Main::InvokeSwitchUserFlow() {
    Log::Info("SDK LogOut");
    // If the count was 2 and is 3 after the wait, the switch event has already run `OnLogout`.
    // Going on would then reload the menu a second time.
    const int logoutsBefore = m_logoutCount;
    const bool isSwitched = HandleSwitchStateCode(co_await m_heskSdkController.DoSwitchUser());
    if (m_logoutCount != logoutsBefore) {
        co_return;  // The switch event has logged out already.
    }
    if (isSwitched) {
        OnLogout();
    } else {
        // A failed switch still ends in a logout, but only after the player has confirmed and the
        // dialog has closed.
        UIManager::I()->Dialog().Confirm("登出请求失败",
                                         {this, [this] {
                                              UIManager::I()->Dialog().Hidden(true, {this, &Main::OnLogout});
                                          }});
    }
}

bool Main::HandleSwitchStateCode(int code) {
    using namespace LoginStateCode;
    Log::Info("Handle switch usr : {}", code);
    bool isSwitched = false;
    if (code == LOGIN_CANCEL || code == LOGIN_SUCC || code == SWITCH_SUCC) {
        // The callback runs before `DoVerifyUser` returns, so capturing the local by reference
        // holds. Codes not listed above, such as `LOGIN_FAIL`, stay false without asking.
        m_heskSdkController.DoVerifyUser([&isSwitched](bool isVerified) { isSwitched = isVerified; });
    }
    if (isSwitched) {
        VerifyCNData();
    }
    return isSwitched;
}

void Main::HandleHeskSwitchUserEvent(const HeskSwitchUserEvent&) { OnLogout(); }

// Counts every call, even when neither screen set is loaded and nothing else happens. In a running
// game it leaves the game; in the menu it withdraws the agreement both here and in the SDK, then
// reloads the menu once the mask has faded.
void Main::OnLogout() {
    ++m_logoutCount;
    const Ref<UIManager> ui = UIManager::I();
    if (ui->Ingame) {
        LeaveGame(true);
    } else if (ui->Outgame) {
        HeskAgreementController::Save(false);
        m_heskSdkController.SaveAgreement(false);
        ui->Outgame->Menu->FadeOut_Mask(0, {this, &Main::ReloadMenu});
    }
}

// Unloads the old menu before loading the new one, and sets the new one up only in the load's
// callback, when it exists.
void Main::ReloadMenu() {
    const Action showMenu{this, [this] { ShowMenu(m_debugger->IsShowLogo, false); }};
    UIManager::I()->UnloadOutgame();
    UIManager::I()->LoadOutgame({this, [this, showMenu] { InitOutgame(showMenu); }});
}

// Looks up a row by its first column and gives the first match. A missing table is read as empty
// text, so it gives no result, as an unknown uid does.
std::optional<Main::CNInfo> Main::GetCNInfo(const std::string& uid) {
    constexpr std::size_t COLUMN_COUNT = 7;
    const auto table = Resources::Load<TextAsset>(PATH_CN_ACOUNTS);
    std::vector<CsvReader::Row> rows = CsvReader::Read(table ? table->Text() : "");
    // Starts at 1 because row 0 is not treated as an account.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (CsvReader::Row& row = rows[index]; !row.empty() && row[0] == uid) {
            // Pads a short row so that the reads up to `row[6]` stay in range: a row of three
            // cells gains four empty ones.
            row.resize(COLUMN_COUNT);
            return CNInfo{.Name = row[0],
                          .Password = row[1],
                          .CurrentChapter = HeskParam::parseValue(row[2], 0),
                          .PassChapter = HeskParam::parseValue(row[3], 0),
                          .IsPass = HeskParam::parseValue(row[4], false),
                          .Desc1 = row[5],
                          .Desc2 = row[6]};
        }
    }
    return std::nullopt;
}

Task<> Main::TestServer() {
    const PlatformSetting& setting = PlatformSetting::I();
    const HeskParam identity{{"name", setting.TestUserName}, {"uid", setting.TestUserId}, {"ext", setting.TestUserExt}};
    const auto request = co_await HeskSDKController::HttpPost(HeskSDKController::LoginVerifyURL(),
                                                              LoginCheck::MakeVerifyRequest(identity));
    // Logs the size of the reply instead of its text.
    Log::Info("Login verify test: status {}, {} bytes {}", request->Status(), request->Body().size(), request->Error());
}

}  // namespace Marlo
