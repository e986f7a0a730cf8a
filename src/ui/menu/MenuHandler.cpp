/*
 * Runs the main menu's entry, exit and game starts, and defines the components for contact
 * addresses and fade settings. OnCreate wires the pages up, Init stores the two start callbacks
 * and puts the pages away, and FadeIn brings the menu into view. A new game or a chosen chapter
 * ends in AllowGameStart_Chapter, after a question if progress would be lost; a resumed game goes
 * through GameStart_RecordEvent instead. The start handlers share m_isLock, which drops further
 * presses once a start is under way and which Init clears.
 */
#include "ui/menu/MenuHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/physics/Collider2D.h"
#include "engine/system/Device.h"
#include "game/Main.h"
#include "platform/screens/AgeAppropriateTipHandler.h"
#include "services/audio/PraxAudioManager.h"
#include "services/audio/UIAmbience.h"
#include "services/input/BackController.h"
#include "services/language/LanguageManager.h"
#include "services/save/DeviceCacher.h"
#include "services/save/SaveRecords.h"
#include "services/settings/DebuggerSetting.h"
#include "services/settings/SettingManager.h"
#include "services/tween/UIHepler.h"
#include "ui/UIManager.h"
#include "ui/menu/MenuChapterChager.h"
#include "ui/menu/MenuChapterGroup.h"
#include "ui/menu/MenuChapterHandler.h"
#include "ui/menu/MenuDLCOptionHandler.h"
#include "ui/menu/MenuLanguageHandler.h"
#include "ui/menu/MenuPageItem.h"
#include "ui/menu/MenuPageScreenshot.h"
#include "ui/menu/MenuPageTweener.h"
#include "ui/menu/MenuPressToStartHandler.h"
#include "ui/menu/MenuSettingHandler.h"
#include "ui/overlays/BackHandler.h"
#include "ui/overlays/BlurMask.h"
#include "ui/overlays/DialogHandler.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::UI {

namespace {

constexpr float FADE_IN_DELAY = 1;
constexpr const char* LOGOUT_QUESTION = "确定要登出帐号吗?";

// With application version 1.0 and VersionText 7, China gives 1.0_7 and Release gives v1.0_7.
// Other environments add their enum name at the end, as in 1.0_7_Test.
std::string VersionLabel(const BuildSetting& build) {
    const std::string version = fmt::format("{}_{}", Device::ApplicationVersion(), build.VersionText);
    switch (build.Environment) {
        case BuildEnvironment::China:
            return version;
        case BuildEnvironment::Release:
            return "v" + version;
        default:
            return fmt::format("{}_{}", version, EnumName(build.Environment));
    }
}

bool IsNewGame(FlowMode mode) { return DeviceCacher::GetBranchData(mode).FlowData.IsNewGame(mode); }

void CloseDialog() { UIManager::I()->Dialog().Hidden(true); }

/// The flow ends by unloading the menu, so the button may be gone by then.
Task<> Logout(Ref<Collider2D> button) {
    if (button) {
        button->SetEnabled(false);
    }
    // The button is a by-value parameter, so the coroutine keeps its own Ref and touches no
    // MenuHandler after this wait.
    co_await Main::I()->InvokeSwitchUserFlow();
    if (button) {
        button->SetEnabled(true);
    }
}

}  // namespace

REGISTER_TYPE(MenuTweenParamater, Component);

void MenuTweenParamater::Reflect(TypeBuilder<MenuTweenParamater>& type) {
    type.Field("MenuFadeIn", &MenuTweenParamater::MenuFadeIn)
        .Field("MenuFadeOut", &MenuTweenParamater::MenuFadeOut)
        .Field("LogoFadeIn", &MenuTweenParamater::LogoFadeIn)
        .Field("LogoFadeOut", &MenuTweenParamater::LogoFadeOut)
        .Field("ChangeChapterTime", &MenuTweenParamater::ChangeChapterTime)
        .Field("TitleFadeIn", &MenuTweenParamater::TitleFadeIn)
        .Field("TitleFadeOut", &MenuTweenParamater::TitleFadeOut)
        .Field("BlurFadeIn", &MenuTweenParamater::BlurFadeIn)
        .Field("BlurFadeOut", &MenuTweenParamater::BlurFadeOut)
        .Field("EnterGameScale", &MenuTweenParamater::EnterGameScale)
        .Field("EnterGameDelay", &MenuTweenParamater::EnterGameDelay);
}

REGISTER_TYPE(ContactSetting, Asset);

void ContactSetting::Reflect(TypeBuilder<ContactSetting>& type) {
    type.Field("Page", &ContactSetting::Page)
        .Field("Chat", &ContactSetting::Chat)
        .Field("News", &ContactSetting::News)
        .Field("Blog", &ContactSetting::Blog)
        .Field("Pictures", &ContactSetting::Pictures)
        .Field("Mail", &ContactSetting::Mail);
}

// Null means an unknown name, while a known name with no address gives a pointer to an empty
// string; ContactButton tells the two apart. Names must match exactly, so "mail" finds nothing.
// The result points into this asset and is valid only as long as the asset is.
const std::string* ContactSetting::Find(std::string_view name) const {
    const std::pair<std::string_view, const std::string*> addresses[] = {
        {"Page", &Page}, {"Chat", &Chat}, {"News", &News}, {"Blog", &Blog}, {"Pictures", &Pictures}, {"Mail", &Mail}};
    const auto found = std::ranges::find(addresses, name, [](const auto& entry) { return entry.first; });
    return found == std::end(addresses) ? nullptr : found->second;
}

REGISTER_TYPE(ContactButton, Component);

void ContactButton::Reflect(TypeBuilder<ContactButton>& type) {
    type.Field("m_contacts", &ContactButton::m_contacts).Field("m_address", &ContactButton::m_address);
}

// An unset contact asset or an unknown name is a setup mistake, so it is logged as well as hidden.
// An empty address is a valid setting and hides the button without a log entry.
void ContactButton::OnEnable() {
    const std::string* address = m_contacts ? m_contacts->Find(m_address) : nullptr;
    if (!address) {
        Log::Error("The contact button {} names no address of the contact setting: {}", Owner().Name(), m_address);
    }
    if (!address || address->empty()) {
        Owner().SetActive(false);
    }
}

REGISTER_TYPE(MenuHandler, Component);

void MenuHandler::Reflect(TypeBuilder<MenuHandler>& type) {
    type.Field("m_param", &MenuHandler::m_param)
        .Field("m_version", &MenuHandler::m_version)
        .Field("m_maskUI", &MenuHandler::m_maskUI)
        .Field("m_logo", &MenuHandler::m_logo)
        .Field("m_back", &MenuHandler::m_back)
        .Field("m_chapterTrigger", &MenuHandler::m_chapterTrigger)
        .Field("m_optionCintinue", &MenuHandler::m_optionCintinue)
        .Field("m_logOut", &MenuHandler::m_logOut)
        .Field("m_ageTip", &MenuHandler::m_ageTip)
        .Field("m_startPage", &MenuHandler::m_startPage)
        .Field("m_optionPage", &MenuHandler::m_optionPage)
        .Field("m_chapterPage", &MenuHandler::m_chapterPage)
        .Field("m_maskPage", &MenuHandler::m_maskPage)
        .Field("m_settingPage", &MenuHandler::m_settingPage)
        .Field("m_languagePage", &MenuHandler::m_languagePage)
        .Field("m_aboutPage", &MenuHandler::m_aboutPage)
        .Field("m_screenshotPage", &MenuHandler::m_screenshotPage)
        .Field("m_skipPressToStart", &MenuHandler::m_skipPressToStart)
        .Field("m_changers", &MenuHandler::m_changers)
        .Field("m_dialogNewGame", &MenuHandler::m_dialogNewGame)
        .Field("m_contacts", &MenuHandler::m_contacts)
        .Field("m_triggerGameStartSound", &MenuHandler::m_triggerGameStartSound)
        .Field("m_ambience", &MenuHandler::m_ambience)
        .Field("m_dlc", &MenuHandler::m_dlc)
        .Field("m_screenshotButton", &MenuHandler::m_screenshotButton)
        .Field("m_state", &MenuHandler::m_state)
        .Field("m_isLock", &MenuHandler::m_isLock)
        .Operation("TriggerPage_Option", &MenuHandler::TriggerPage_Option)
        .Operation("TriggerPage_Chapter", &MenuHandler::TriggerPage_Chapter)
        .Operation("TriggerPage_Setting", &MenuHandler::TriggerPage_Setting)
        .Operation("TriggerPage_About", &MenuHandler::TriggerPage_About)
        .Operation("TriggerPage_Language", &MenuHandler::TriggerPage_Language)
        .Operation("TriggerPage_Previous", &MenuHandler::TriggerPage_Previous)
        .Operation("TriggerScreenshotPage", &MenuHandler::TriggerScreenshotPage)
        .Operation("TriggerScreenshotPageClick", &MenuHandler::TriggerScreenshotPageClick)
        .Operation("TriggerGameStart_New", &MenuHandler::TriggerGameStart_New)
        .Operation("TriggerGameStart_Rocord", &MenuHandler::TriggerGameStart_Rocord)
        .Operation("TriggerGameStart_Selected", &MenuHandler::TriggerGameStart_Selected)
        .Operation("TriggerGameStart_DLC", &MenuHandler::TriggerGameStart_DLC)
        .Operation("TriggerAgeAppropriateTip", &MenuHandler::TriggerAgeAppropriateTip)
        .Operation("TriggerLogout", &MenuHandler::TriggerLogout)
        .Operation("TriggerQuit", &MenuHandler::TriggerQuit)
        .Operation("TriggerContact_Page", &MenuHandler::TriggerContact_Page)
        .Operation("TriggerContact_Chat", &MenuHandler::TriggerContact_Chat)
        .Operation("TriggerContact_News", &MenuHandler::TriggerContact_News)
        .Operation("TriggerContact_Blog", &MenuHandler::TriggerContact_Blog)
        .Operation("TriggerContact_Pictures", &MenuHandler::TriggerContact_Pictures)
        .Operation("TriggerContact_Mail", &MenuHandler::TriggerContact_Mail);
}

void MenuHandler::OnCreate() {
    // Fetched before anything else here because VersionLabel below needs it, as does IsShowDLC
    // later.
    m_buildSetting = SettingManager::I().Debugger().BuildSetting;
    m_chapterPage->Init();
    // Both page subscriptions are made here and not in Init, so a repeated Init does not add them
    // twice. The lambda is needed because a pointer to TriggerChangeChapter would not carry the
    // default value of isCancel.
    m_chapterPage->ChangeChapterEvent.Add({this, [this](Chapter chapter) { TriggerChangeChapter(chapter); }});
    m_languagePage->Init();
    m_languagePage->ChangeLanguageEvent.Add({this, &MenuHandler::TriggerChangeLanguage});
    m_screenshotPage->Init();
    m_version->SetText(VersionLabel(*m_buildSetting));
    if (m_dlc) {
        m_dlc->Hidden(false);
    }
    UIHepler::SetActive(m_screenshotButton, false);
    if (m_logOut) {
        m_logOut->Owner().SetActive(false);
        // TriggerLogout passes this reference on, and Logout leaves out its button steps when it
        // is empty.
        m_logOut = nullptr;
    }
}

void MenuHandler::Init(Chapter chapter, Callback<void(Chapter, float)> onNewChapter, Action onRecord) {
    Unlock();
    m_recordChapter = chapter;
    GameStart_NewChapterEvent = std::move(onNewChapter);
    GameStart_RecordEvent = std::move(onRecord);
    // ChangeChapter below calls Show on these same changers, so their Init comes first.
    for (MenuChapterChager* changer : m_changers) {
        changer->Init();
    }
    ChangeChapter(chapter);

    if (m_skipPressToStart) {
        m_startPage->Owner().SetActive(false);
    } else {
        m_startPage->FadeOut(false);
    }
    m_optionPage->MoveOut(nullptr, false);
    m_chapterPage->MoveOut(nullptr, false);
    m_settingPage->FadeOut(false);
    m_languagePage->FadeOut(false);
    m_aboutPage->FadeOut(false);
    HiddenBack();
    FadeLogo(false, false);
    SwitchState(MenuState::PressToStart);
    Owner().SetActive(false);
}

// Reads only the serialized changers of the prototype, so it needs no Init. A changer without a
// group for the chapter adds nothing, and the pictures keep the order of m_changers.
std::vector<std::shared_ptr<Texture>> MenuHandler::BackdropPictures(const SceneObject& menu, Chapter chapter) {
    std::vector<std::shared_ptr<Texture>> pictures;
    const MenuHandler* handler = menu.GetComponent<MenuHandler>();
    // Without a MenuHandler the loop runs over an empty list, so the result is empty. The
    // conditional yields a temporary copy of the list, which the range-for keeps alive until the
    // loop ends.
    for (const MenuChapterChager* changer : handler ? handler->m_changers : decltype(m_changers){}) {
        if (const MenuChapterGroup* group = changer->GetMenuChapterGroup(chapter)) {
            std::ranges::move(group->Owner().ShownPictures(Inactive::Include), std::back_inserter(pictures));
        }
    }
    return pictures;
}

void MenuHandler::ChangeChapter(Chapter chapter) {
    for (MenuChapterChager* changer : m_changers) {
        changer->Show(true, chapter, TweenParam(0));
    }
    m_ambience->ChangerChapter(chapter);
}

// Without a tween all steps, onMaskFadeEnd included, happen before the call returns. With one, two
// chains run side by side: the mask clears and then calls onMaskFadeEnd, while the logo fades in
// and then brings up the page.
void MenuHandler::FadeIn(bool isTween, bool isNewGame, Action onMaskFadeEnd) {
    m_optionCintinue->SetActive(!isNewGame);
    Owner().SetActive(true);
    if (!isTween) {
        BackController::Register(BackPriority::Menu, {this, &MenuHandler::TriggerAndroidBack});
        m_maskUI->OnBlack(false);
        FadeLogo(true, false);
        if (m_skipPressToStart) {
            ShowMenu();
        } else {
            m_startPage->FadeIn(false);
        }
        onMaskFadeEnd();
        return;
    }
    const TweenParam& fade = m_param->MenuFadeIn;
    m_maskUI->OnBlack(true);
    // The wait is FADE_IN_DELAY; the Delay in MenuFadeIn is not used. With a Time of 2 the mask is
    // clear after 3.
    m_maskUI->OnCurveBlack(false, fade.Time, FADE_IN_DELAY, fade.Curve, std::move(onMaskFadeEnd));
    const auto showPage = [this] {
        if (!m_skipPressToStart) {
            m_startPage->FadeIn(true);
        }
        ShowMenu();
    };
    // The page depends on the logo's callback, which comes only if the logo is not at alpha 1 yet.
    // Init guarantees that by setting it to 0.
    FadeLogo(true, true, {this, showPage});
}

// The zoom and the mask get the same time and delay, so they end together: a delay of 1 and a Time
// of 2 finish at 3. The back key is given up at once, before the delay.
void MenuHandler::FadeOut_Mask(float delay, Action onCompleted) {
    BackController::Unregister(BackPriority::Menu);
    const TweenParam& fade = m_param->MenuFadeOut;
    Tweens::Scale(GetTransform(), Vec3(m_param->EnterGameScale), fade.Time).SetDelay(delay);
    const auto finish = [this, onCompleted] {
        onCompleted();
        // The scale returns to 1 only now, when the mask is fully black, so the jump is not seen
        // and the next FadeIn starts at normal size.
        GetTransform().SetLocalScale(Vec3(1));
    };
    m_maskUI->OnCurveBlack(true, fade.Time, delay, fade.Curve, {this, finish});
}

// Completes within the call whatever isTween says. The flag only decides whether the mask is given
// a clear colour before its black is taken off.
void MenuHandler::FadeOut_Common(bool isTween, const Action& onCompleted) {
    BackController::Unregister(BackPriority::Menu);
    if (isTween) {
        m_maskUI->OnColor(true, Color::Clear());
    }
    m_maskUI->OnBlack(false);
    onCompleted();
}

void MenuHandler::FadeLogo(bool isShow, bool isTween, Action onCompleted) {
    const float end = isShow ? 1 : 0;
    // Only an exact 0 or 1 counts as done, so a logo caught halfway through a fade still goes on
    // to the code below.
    if (m_logo->Alpha() == end) {
        return;
    }
    if (!isTween) {
        UIHepler::SetImageAlpha(m_logo, end, true);
        return;
    }
    // Each fade starts from the opposite end, 0 for showing and 1 for hiding, whatever the alpha
    // was. The object must be active to be seen fading, and finish turns it off again after
    // hiding.
    m_logo->SetAlpha(1 - end);
    m_logo->Owner().SetActive(true);
    const auto finish = [this, isShow, onCompleted] {
        m_logo->Owner().SetActive(isShow);
        onCompleted();
    };
    const TweenParam& fade = isShow ? m_param->LogoFadeIn : m_param->LogoFadeOut;
    Tweens::Fade(*m_logo, end, fade.Time).SetDelay(fade.Delay).SetEase(fade.Curve).OnComplete({this, finish});
}

// The choice on the chapter page wins, then the chapter given to Init, then the saved one. With
// nothing chosen and Init given Ch3, the result is Ch3.
Chapter MenuHandler::SelectedChapter() const {
    if (m_chapterPage->Current != Chapter::Unknown) {
        return m_chapterPage->Current;
    }
    return m_recordChapter != Chapter::Unknown ? m_recordChapter : DeviceCacher::IngameChapter();
}

// The build flag is a hard gate: when it is off, no environment or progress helps. When it is on,
// Test and Develop skip the progress check, while a Release build also needs Ch6 passed.
bool MenuHandler::IsShowDLC() const {
    if (!m_dlc || !m_buildSetting->IsShowDLC) {
        return false;
    }
    const BuildEnvironment environment = m_buildSetting->Environment;
    return environment == BuildEnvironment::Test || environment == BuildEnvironment::Develop ||
           DeviceCacher::GetPassChapter(Chapter::Ch6);
}

// The lock is only tested here, because the player may still refuse in the dialog;
// AllowGameStart_Chapter takes it once the start is certain. The pressed option is kept as a Ref
// because the answer can come well after the press.
void MenuHandler::TriggerGameStart_New(MenuPageTweenItem* item) {
    if (!m_isLock) {
        ShowDialog_NewIngame(Chapter::Ch1,
                             {this, [this, pressed = Ref(item)] { m_optionPage->MoveOut(pressed, true); }});
    }
}

// Nothing is asked here, so the lock is taken at once and a second press is dropped while the
// options move out. GameStart_RecordEvent is handed to MoveOut as its completion callback.
void MenuHandler::TriggerGameStart_Rocord(MenuPageTweenItem* item) {
    if (TryLock()) {
        m_optionPage->MoveOut(item, true, GameStart_RecordEvent);
    }
}

void MenuHandler::TriggerGameStart_Selected() {
    if (!m_isLock) {
        ShowDialog_SwitchChapter(SelectedChapter());
    }
}

void MenuHandler::TriggerGameStart_DLC() {
    if (TryLock()) {
        // The lock taken above is given back through this callback.
        Main::I()->TriggerDLCStart(0, {this, &MenuHandler::Unlock});
    }
}

// A chapter for which IsChapterStart is true starts without a question. For others ShowEffect sits
// in the confirm callback, so refusing leaves the chapter page as it was.
void MenuHandler::ShowDialog_SwitchChapter(Chapter chapter, Action onConfirm) {
    if (!Main::I()->IsChapterStart(chapter)) {
        const auto confirm = [this, chapter, onConfirm] {
            m_chapterPage->ShowEffect(chapter);
            onConfirm();
        };
        ShowDialog_NewIngame(chapter, {this, confirm});
        return;
    }
    if (m_state == MenuState::Chapter) {
        m_chapterPage->ShowEffect(chapter);
    }
    AllowGameStart_Chapter(chapter);
    onConfirm();
}

void MenuHandler::ShowDialog_NewIngame(Chapter chapter, Action onConfirm) {
    // Captures by value, since the dialog may call it long after this method has returned.
    const auto start = [this, chapter, onConfirm] {
        AllowGameStart_Chapter(chapter);
        onConfirm();
    };
    // Both stories must be untouched to skip the question, because a restart wipes both. A fresh
    // Ingame save with a DLC story under way still asks.
    if (IsNewGame(FlowMode::Ingame) && IsNewGame(FlowMode::DLC)) {
        start();
        return;
    }
    const auto restart = [start] {
        CloseDialog();
        // The wipe has to come before start, which writes the new chapter's data through
        // AllowGameStart_Chapter. The other way round, that data would be lost.
        DeviceCacher::ResetAllDatas();
        start();
    };
    UIManager::I()->Dialog().All(LanguageManager::I().GetMessage(m_dialogNewGame), {this, restart}, &CloseDialog);
}

// The common end of new-game and chapter starts. It takes the lock that TriggerGameStart_New and
// TriggerGameStart_Selected only tested, and does not release it. The save is set to the chapter
// before the callback runs, so the receiver finds it ready.
void MenuHandler::AllowGameStart_Chapter(Chapter chapter) {
    m_isLock = true;
    DeviceCacher::ResetData(FlowMode::Ingame, FlowData(chapter));
    GameStart_NewChapterEvent(chapter, m_param->EnterGameDelay);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_triggerGameStartSound);
}

void MenuHandler::TriggerChangeLanguage(const std::string& key) {
    LanguageManager::I().ChangeLanguage(key);
    // Voice() is asked after the change, so that it answers for the new language.
    PraxAudioManager::I()->ChangeVoiceAssetsRefs(LanguageManager::I().Voice());
}

void MenuHandler::TriggerAgeAppropriateTip() { UIManager::I()->CommonUI->AgeAppropriateTip().Show(); }

void MenuHandler::TriggerLogout() {
    const auto confirm = [this] {
        CloseDialog();
        Logout(m_logOut);
    };
    UIManager::I()->Dialog().All(LOGOUT_QUESTION, {this, confirm}, &CloseDialog);
}

void MenuHandler::TriggerQuit() { Main::I()->ExitGame(); }

// The member pointer picks the field, so the TriggerContact_ handlers share this body:
// TriggerContact_Mail passes &ContactSetting::Mail and opens the Mail address. An empty one opens
// nothing.
void MenuHandler::OpenContact(std::string ContactSetting::*address) const {
    const std::string& url = (*m_contacts).*address;
    if (!url.empty()) {
        Device::Current().OpenUrl(url);
    }
}

}  // namespace Marlo::UI
