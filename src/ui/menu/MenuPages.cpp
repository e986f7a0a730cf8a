/*
 * Moves the menu between its pages, with m_state naming the one in front. A trigger gives up if
 * the lock is held; otherwise it starts the animations and leaves the release to a callback: once
 * the back button has been shown, once a page or the options have arrived, or once a chapter
 * change has run its time. Pages opened from the options mostly start with LeaveOptions, and
 * ReturnToOptions leads back. A new path has to end in such a callback too, or the menu stays
 * locked.
 */
#include "engine/canvas/Text.h"
#include "engine/input/physics/Collider2D.h"
#include "services/Chapter.h"
#include "services/audio/UIAmbience.h"
#include "services/input/BackController.h"
#include "services/language/LanguageManager.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/DebuggerSetting.h"
#include "services/tween/TweenParam.h"
#include "services/tween/UIHepler.h"
#include "ui/menu/MenuChapterChager.h"
#include "ui/menu/MenuChapterHandler.h"
#include "ui/menu/MenuDLCOptionHandler.h"
#include "ui/menu/MenuHandler.h"
#include "ui/menu/MenuLanguageHandler.h"
#include "ui/menu/MenuPageItem.h"
#include "ui/menu/MenuPageScreenshot.h"
#include "ui/menu/MenuPageTweener.h"
#include "ui/menu/MenuPressToStartHandler.h"
#include "ui/menu/MenuSettingHandler.h"
#include "ui/overlays/BackHandler.h"
#include "ui/overlays/BlurMask.h"

namespace Marlo::UI {

void MenuHandler::ShowMenu() {
    EnablePassgameUI(true);
    BackController::Register(BackPriority::Menu, {this, &MenuHandler::TriggerAndroidBack});
    TriggerPage_Option();
}

void MenuHandler::SwitchState(MenuState state) {
    // A repeated state returns early, so the blur is not started again.
    if (state == m_state) {
        return;
    }
    m_chapterTrigger->SetActive(state == MenuState::Chapter);
    // Only these two states blur the background. Going from one to the other still calls OnBlur,
    // since the state differs.
    if (state == MenuState::Setting || state == MenuState::Language) {
        m_maskPage->OnBlur(true, m_param->BlurFadeIn.Time, 0, m_param->BlurFadeIn.Curve);
    } else {
        m_maskPage->OnBlur(false, m_param->BlurFadeOut.Time, m_param->BlurFadeOut.Delay, m_param->BlurFadeOut.Curve);
    }
    m_state = state;
}

void MenuHandler::ShowBack(Action onAnimationEnd) { m_back->Show({}, std::move(onAnimationEnd)); }

void MenuHandler::HiddenBack() { m_back->Hidden(); }

void MenuHandler::TriggerPage_Option() {
    if (!TryLock()) {
        return;
    }
    if (!m_skipPressToStart) {
        m_startPage->FadeEffect();
    }
    ReturnToOptions();
}

void MenuHandler::TriggerPage_Chapter(MenuPageTweenItem* item) {
    if (!LeaveOptions(item)) {
        return;
    }
    const Chapter chapter = DeviceCacher::IngameChapter();
    // The scenery, title and ambience are set to the chapter before the page itself opens, which
    // waits for the logo's callback.
    SetChapterChangers(chapter, m_param->MenuFadeIn);
    m_chapterPage->ShowTitle(chapter, m_param->TitleFadeIn);
    m_ambience->ChangerChapter(chapter);
    const auto open = [this] {
        m_chapterPage->ChapterMoveIn({this, &MenuHandler::OfferBack});
        m_chapterPage->ShowItem(false);
        SwitchState(MenuState::Chapter);
        m_optionPage->FadeOut(true);
    };
    FadeLogo(false, true, {this, open});
}

void MenuHandler::TriggerPage_Setting(MenuPageTweenItem* item) {
    const auto open = [this] {
        m_optionPage->FadeOut(true);
        m_settingPage->MoveIn(true, {this, &MenuHandler::OfferBack});
        SwitchState(MenuState::Setting);
    };
    if (LeaveOptions(item)) {
        FadeLogo(false, true, {this, open});
    }
}

void MenuHandler::TriggerPage_About(MenuPageTweenItem* item) {
    if (LeaveOptions(item)) {
        FadeLogo(false, true, {this, [this] { FadeToPage(*m_aboutPage, MenuState::About); }});
    }
}

void MenuHandler::TriggerPage_Language() {
    if (!TryLock()) {
        return;
    }
    const auto arrive = [this] {
        SwitchState(MenuState::Language);
        // No back button is offered on this path, so the arrival has to release the lock itself.
        Unlock();
    };
    // Has no callback: the lock waits for the language page alone.
    m_settingPage->MoveOut(nullptr, true);
    m_languagePage->MoveIn(true, {this, arrive});
    // Marked before the page arrives, since its buttons can be pressed on the way.
    m_languagePage->Show(true, LanguageManager::I().Language());
    ShowCornerButtons(false);
}

void MenuHandler::TriggerScreenshotPage() {
    if (!TryLock()) {
        return;
    }
    UIHepler::SetActive(m_screenshotButton, false);
    if (m_dlc) {
        m_dlc->Hidden(false);
    }
    // LeaveOptions is not used here, so the options fade as a whole instead of sliding out one by
    // one.
    FadeToPage(*m_screenshotPage, MenuState::Screenshot);
    // Has to follow FadeToPage, whose FadeIn may run the page's first Init. That hides the hint
    // and would undo this call.
    m_screenshotPage->Show();
}

void MenuHandler::TriggerScreenshotPageClick() {
    if (m_isLock) {
        return;
    }
    // Each tap flips the view: if Hide is true, isHidden becomes false, and the hint, the version
    // and the back button return.
    const bool isHidden = !m_screenshotPage->Hide;
    m_screenshotPage->SwitchStatus(isHidden);
    m_version->Owner().SetActive(!isHidden);
    if (isHidden) {
        HiddenBack();
    } else {
        // Taken because OfferBack ends in Unlock. Hiding starts nothing that has to be waited for,
        // so it takes no lock.
        m_isLock = true;
        OfferBack();
    }
}

void MenuHandler::TriggerPage_Previous() {
    // The lock is only checked here, as the paths below take it themselves. Taking it at this
    // point would leave the menu locked in the default case, where nothing releases it.
    if (m_isLock) {
        return;
    }
    switch (m_state) {
        case MenuState::Chapter:
            CloseChapters();
            break;
        case MenuState::Setting:
            CloseSettings();
            break;
        case MenuState::Language:
            CloseLanguages();
            break;
        case MenuState::About:
            m_aboutPage->FadeOut(true);
            ReturnToOptions();
            break;
        case MenuState::Screenshot:
            m_screenshotPage->FadeOut(true);
            // A tap on the screenshot page may have hidden the version, so it is brought back on
            // the way out.
            m_version->Owner().SetActive(true);
            ReturnToOptions();
            break;
        default:
            break;
    }
}

void MenuHandler::TriggerAndroidBack() {
    if (m_isLock) {
        return;
    }
    // These two states have no earlier page to return to, so back means quitting.
    if (m_state == MenuState::PressToStart || m_state == MenuState::Option) {
        TriggerQuit();
    } else {
        TriggerPage_Previous();
    }
}

void MenuHandler::TriggerChangeChapter(Chapter chapter, bool isCancel) {
    if (m_isLock) {
        return;
    }
    // Choosing the chapter that is already selected asks through the dialog. With isCancel set,
    // the same chapter goes on to the normal change instead.
    if (!isCancel && chapter == SelectedChapter()) {
        ShowDialog_SwitchChapter(chapter);
        return;
    }
    const TweenParam param(m_param->ChangeChapterTime);
    SetChapterChangers(chapter, param);
    m_chapterPage->ShowTitle(chapter, param);
    m_ambience->ChangerChapter(chapter);
}

// On false nothing has been changed. On true the caller holds the lock and has to see to its
// release, which the present callers do through OfferBack.
bool MenuHandler::LeaveOptions(MenuPageTweenItem* item) {
    if (!TryLock()) {
        return false;
    }
    m_optionPage->MoveOut(item, true);
    EnablePassgameUI(false);
    if (IsShowDLC()) {
        m_dlc->Hidden(true);
    }
    ShowCornerButtons(false);
    return true;
}

void MenuHandler::FadeToPage(MenuPageTweener& page, MenuState state) {
    page.FadeIn(true);
    m_optionPage->FadeOut(true);
    SwitchState(state);
    OfferBack();
}

void MenuHandler::OfferBack() { ShowBack({this, &MenuHandler::Unlock}); }

void MenuHandler::CloseChapters() {
    // Browsing may have changed the scenery and the ambience, so both go back to the recorded
    // chapter.
    const auto restoreScenery = [this] {
        SetChapterChangers(m_recordChapter, TweenParam(m_param->ChangeChapterTime));
        m_ambience->ChangerChapter(m_recordChapter);
    };
    m_chapterPage->HiddenTitle(m_param->TitleFadeOut);
    m_chapterPage->HiddenItem({this, restoreScenery});
    ReturnToOptions();
}

void MenuHandler::CloseSettings() {
    const auto finish = [this] {
        SwitchState(MenuState::Option);
        m_settingPage->SendDirtyAnalytics();
    };
    // Saved as the page starts to leave, so the stored volumes do not depend on the animation
    // finishing.
    m_settingPage->SaveSettings();
    m_settingPage->MoveOut(nullptr, true, {this, finish});
    ReturnToOptions();
}

void MenuHandler::CloseLanguages() {
    const auto arrive = [this] {
        m_back->IsLock = false;
        SwitchState(MenuState::Setting);
        Unlock();
    };
    m_isLock = true;
    // The back button has a lock of its own. It stays in view, since the settings need it too, and
    // is released together with the menu's lock on arrival.
    m_back->IsLock = true;
    m_languagePage->MoveOut(nullptr, true);
    // A new language can change the length of the texts, so the layout is redone before the page
    // slides in.
    m_settingPage->RefrashSizeFitter();
    m_settingPage->MoveIn(true, {this, arrive});
}

void MenuHandler::ReturnToOptions() {
    // Set without a check, because the callers have already passed one. OnOptionsArrived releases
    // it.
    m_isLock = true;
    HiddenBack();
    FadeLogo(true, true);
    m_optionPage->MoveIn(true, {this, &MenuHandler::OnOptionsArrived});
}

void MenuHandler::OnOptionsArrived() {
    EnablePassgameUI(true);
    if (IsShowDLC()) {
        m_dlc->Show(m_recordChapter);
    }
    SwitchState(MenuState::Option);
    ShowCornerButtons(true);
    // Comes last, so that input returns only after the state and the buttons are in place.
    Unlock();
}

void MenuHandler::SetChapterChangers(Chapter chapter, const TweenParam& param) {
    // Covers the time of the change, so a second chapter cannot be chosen while the first is still
    // blending in. The delayed Unlock below ends it after param.Time.
    m_isLock = true;
    for (MenuChapterChager* changer : m_changers) {
        changer->Change(chapter, param);
    }
    m_chapterPage->SwitchChapter(chapter);
    CallAfter(param.Time, [this] { Unlock(); });
}

void MenuHandler::EnablePassgameUI(bool isShow) {
    // If one of the conditions fails, nothing is touched, not even when hiding is asked for.
    if (!m_dlc || !m_buildSetting->IsShowDLC || !DeviceCacher::GetPassChapter(Chapter::Ch6)) {
        return;
    }
    if (isShow) {
        m_dlc->Show(DeviceCacher::IngameChapter());
    } else {
        m_dlc->Hidden(true);
    }
    UIHepler::SetActive(m_screenshotButton, isShow);
}

void MenuHandler::ShowCornerButtons(bool isShow) {
    for (Collider2D* button : {m_logOut, m_ageTip}) {
        // Either button may be missing.
        if (button) {
            button->Owner().SetActive(isShow);
        }
    }
}

}  // namespace Marlo::UI
