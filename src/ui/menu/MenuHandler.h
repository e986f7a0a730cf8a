#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/Chapter.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Collider2D;
class Image;
class Text;
}  // namespace Engine

namespace Marlo {
class UIAmbience;
}  // namespace Marlo

namespace Marlo::Settings {
class BuildSetting;
}  // namespace Marlo::Settings

namespace Marlo::UI {

class BackHandler;
class BlurMask;
class MaskHandler;

/// The times and shapes of the menu's own fades.
class MenuTweenParamater : public Component {
public:
    TweenParam MenuFadeIn;
    TweenParam MenuFadeOut;
    TweenParam LogoFadeIn;
    TweenParam LogoFadeOut;
    float ChangeChapterTime = 0.2f;
    TweenParam TitleFadeIn;
    TweenParam TitleFadeOut;
    TweenParamNoDelay BlurFadeIn;
    TweenParam BlurFadeOut;
    float EnterGameScale = 2;
    float EnterGameDelay = 1;

    static void Reflect(TypeBuilder<MenuTweenParamater>& type);
};

/// Where the contact buttons lead. A button whose address is empty does nothing.
class ContactSetting : public Asset {
public:
    std::string Page;
    std::string Chat;
    std::string News;
    std::string Blog;
    std::string Pictures;
    std::string Mail;

    static void Reflect(TypeBuilder<ContactSetting>& type);
    /// The address of that name; none for a name it lacks.
    const std::string* Find(std::string_view name) const;
};

/// A contact button, hidden while its address is empty, so that no button on the about page does nothing.
class ContactButton : public Component {
public:
    static void Reflect(TypeBuilder<ContactButton>& type);

protected:
    void OnEnable() override;

private:
    std::shared_ptr<ContactSetting> m_contacts;
    std::string m_address;  ///< The name of its address in `m_contacts`.
};

enum class MenuState { PressToStart, Option, Chapter, Setting, Language, About, Screenshot, Unknown };
REFLECT_ENUM(MenuState, PressToStart, Option, Chapter, Setting, Language, About, Screenshot, Unknown)

class MenuChapterChager;
class MenuChapterHandler;
class MenuDLCOptionHandler;
class MenuLanguageHandler;
class MenuPageScreenshot;
class MenuPageTweenItem;
class MenuPageTweener;
class MenuPressToStartHandler;
class MenuSettingHandler;

/// The main menu: it moves between its pages, and tells `Main` which game to start. While a page changes it is
/// locked, and drops what the player presses.
class MenuHandler : public Component {
public:
    Callback<void(Chapter, float delay)> GameStart_NewChapterEvent;
    Action GameStart_RecordEvent;

    /// Leaves the menu inactive, until `FadeIn`.
    void Init(Chapter chapter, Callback<void(Chapter, float)> onNewChapter, Action onRecord);
    /// Shows the chapter's background at once.
    void ChangeChapter(Chapter chapter);
    void FadeIn(bool isTween, bool isNewGame, Action onMaskFadeEnd = {});
    /// Zooms in while fading to black.
    void FadeOut_Mask(float delay, Action onCompleted);
    void FadeOut_Common(bool isTween, const Action& onCompleted);

    Chapter SelectedChapter() const;
    bool IsShowDLC() const;
    /// The pictures of the background that a menu made from `menu`, a template's prototype, shows behind all else as
    /// it opens on `chapter`.
    static std::vector<std::shared_ptr<Texture>> BackdropPictures(const SceneObject& menu, Chapter chapter);
    MenuSettingHandler& Setting() const { return *m_settingPage; }
    float FadeInTime() const { return m_param->MenuFadeIn.Time; }
    float FadeOutTime() const { return m_param->MenuFadeOut.Time; }

    // Pages (MenuPages.cpp). `item` is the pressed option, which stays while the others leave.
    void ShowMenu();
    void SwitchState(MenuState state);
    void ShowBack(Action onAnimationEnd);
    void HiddenBack();
    void TriggerPage_Option();
    void TriggerPage_Chapter(MenuPageTweenItem* item);
    void TriggerPage_Setting(MenuPageTweenItem* item);
    void TriggerPage_About(MenuPageTweenItem* item);
    void TriggerPage_Language();
    void TriggerScreenshotPage();
    void TriggerScreenshotPageClick();
    void TriggerPage_Previous();
    void TriggerAndroidBack();
    /// The first tap on a chapter selects it, and the second starts it.
    void TriggerChangeChapter(Chapter chapter, bool isCancel = false);
    void TriggerChangeLanguage(const std::string& key);

    // Starting a game. One that would overwrite a story in progress asks first.
    void TriggerGameStart_New(MenuPageTweenItem* item);
    void TriggerGameStart_Rocord(MenuPageTweenItem* item);
    void TriggerGameStart_Selected();
    void TriggerGameStart_DLC();

    void TriggerAgeAppropriateTip();
    void TriggerLogout();
    void TriggerQuit();
    void TriggerContact_Page() { OpenContact(&ContactSetting::Page); }
    void TriggerContact_Chat() { OpenContact(&ContactSetting::Chat); }
    void TriggerContact_News() { OpenContact(&ContactSetting::News); }
    void TriggerContact_Blog() { OpenContact(&ContactSetting::Blog); }
    void TriggerContact_Pictures() { OpenContact(&ContactSetting::Pictures); }
    void TriggerContact_Mail() { OpenContact(&ContactSetting::Mail); }

    static void Reflect(TypeBuilder<MenuHandler>& type);

protected:
    void OnCreate() override;

private:
    /// False when it was locked already.
    bool TryLock() { return !std::exchange(m_isLock, true); }
    void Unlock() { m_isLock = false; }

    /// Never calls back without a tween, or when the logo is that way already.
    void FadeLogo(bool isShow, bool isTween, Action onCompleted = {});
    void EnablePassgameUI(bool isShow);
    void ShowCornerButtons(bool isShow);
    /// False when the menu is locked.
    bool LeaveOptions(MenuPageTweenItem* item);
    void FadeToPage(MenuPageTweener& page, MenuState state);
    /// Shows the back button, and unlocks once it is there.
    void OfferBack();
    void CloseChapters();
    void CloseSettings();
    void CloseLanguages();
    void ReturnToOptions();
    void OnOptionsArrived();
    /// Locks the menu while the scenery changes, and lets it go once the change has had its time.
    void SetChapterChangers(Chapter chapter, const TweenParam& param);

    void ShowDialog_SwitchChapter(Chapter chapter, Action onConfirm = {});
    void ShowDialog_NewIngame(Chapter chapter, Action onConfirm);
    void AllowGameStart_Chapter(Chapter chapter);
    void OpenContact(std::string ContactSetting::*address) const;

    Ref<MenuTweenParamater> m_param;
    Ref<Text> m_version;
    Ref<MaskHandler> m_maskUI;
    Ref<Image> m_logo;
    Ref<BackHandler> m_back;
    Ref<SceneObject> m_chapterTrigger;
    Ref<SceneObject> m_optionCintinue;
    Ref<Collider2D> m_logOut;  ///< Hidden for good when the menu is created.
    Ref<Collider2D> m_ageTip;
    Ref<MenuPressToStartHandler> m_startPage;
    Ref<MenuPageTweener> m_optionPage;
    Ref<MenuChapterHandler> m_chapterPage;
    Ref<BlurMask> m_maskPage;
    Ref<MenuSettingHandler> m_settingPage;
    Ref<MenuLanguageHandler> m_languagePage;
    Ref<MenuPageTweener> m_aboutPage;
    Ref<MenuPageScreenshot> m_screenshotPage;
    bool m_skipPressToStart = false;
    std::vector<Ref<MenuChapterChager>> m_changers;
    std::string m_dialogNewGame = "Outgame/Dialog/Confirm/Restart/NewGame";
    std::shared_ptr<ContactSetting> m_contacts;
    std::string m_triggerGameStartSound;
    Ref<UIAmbience> m_ambience;
    Ref<MenuDLCOptionHandler> m_dlc;      ///< May be none.
    Ref<SceneObject> m_screenshotButton;  ///< May be none.

    std::shared_ptr<BuildSetting> m_buildSetting;
    Chapter m_recordChapter = Chapter::Unknown;
    MenuState m_state = MenuState::Unknown;
    bool m_isLock = false;
};

}  // namespace Marlo::UI
