// Going home, and quitting.

#include "engine/canvas/text/GlyphAtlas.h"
#include "game/Main.h"
#include "game/ReviewController.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/audio/BGMManager.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo {

namespace {

// Seconds, on the way home.
constexpr float MUSIC_FADE = 6;
constexpr float MASK_DELAY = 0.5f;
constexpr float MASK_FADE = 2;

/// The dialog's blurred backdrop stays after a yes, unless `isBackdropLifted`.
void Ask(const std::string& textKey, bool isBackdropLifted, Action onConfirm, Action onCancel = {}) {
    const auto confirm = [isBackdropLifted, onConfirm] {
        UIManager::I()->Dialog().Hidden(isBackdropLifted);
        onConfirm();
    };
    const auto cancel = [onCancel] {
        UIManager::I()->Dialog().Hidden(true);
        onCancel();
    };
    UIManager::I()->Dialog().All(LanguageManager::I().GetMessage(textKey), confirm, cancel);
}

}  // namespace

void Main::GoHome(Action fnConfirmEvent, Action fnCancelEvent) {
    const auto goHome = [this, fnConfirmEvent] {
        fnConfirmEvent();
        EnterHome();
    };
    Ask(m_dialogHome, false, {this, goHome}, std::move(fnCancelEvent));
}

void Main::EnterHome() {
    if (!IsPlaying()) {  // The story has ended behind the dialog.
        UIManager::I()->Dialog().SetMask(false);
        return;
    }
    BGMManager::I()->StopBGM(MUSIC_FADE);
    UIManager::I()->ReadMenuSetAhead({this, &Main::OpeningChapter});
    UIManager::I()->Ingame->Mask().OnEaseBlack(true, MASK_FADE, MASK_DELAY, Ease::Linear,
                                               InGame([this] { ReturnToMenu(false); }));
    InputManager::I()->IngameClickFX().ClearPool();
}

void Main::LeaveGame(bool isShowLogo) {
    UIManager::I()->ReadMenuSetAhead({this, &Main::OpeningChapter});
    UIManager::I()->Ingame->GameOver(InGame([this, isShowLogo] { ReturnToMenu(isShowLogo); }));
}

void Main::ReturnToMenu(bool isShowLogo) {
    if (m_entering.IsRunning()) {
        // The game was left while it was still being entered, and the menu's set, which the entry lets go of at its
        // end, is still up: it goes now, and a new one comes as it does after any game.
        m_entering.Stop();
        UnloadOutgame();
    }
    m_timer.Stop();
    PuzzleManager::I()->UnloadAll();
    ViewManager::I()->ResetViews();
    InputManager::I()->UnLock();
    const auto showMenu = [this, isShowLogo] {
        ShowMenu(isShowLogo, false);
        UIManager::I()->Dialog().SetMask(false);
        UIManager::I()->Ingame->Mask().OnBlack(false);
        UnloadIngame();
    };
    // The menu is made in the frame whose sweep frees the game's screens, and first drawn in the next, with its
    // pictures: the fonts' glyph pages, which only the game's texts held, are kept across that sweep until the next
    // game.
    m_menuGlyphPages.clear();
    for (const std::shared_ptr<Font>& font : {Font::Default(), LanguageManager::I().Font()}) {
        if (font->Atlas().HasTexture()) {
            m_menuGlyphPages.push_back(font->Atlas().CurrentTexture());
        }
    }
    UIManager::I()->LoadOutgame(InGame([this, showMenu] {
        m_flowManager.Quit();
        InitOutgame(InGame(showMenu));
    }));
}

void Main::ExitGame() {
    if (HeskSDKController::IsSupportExitDialog()) {
        HeskSDKController::ShowExitAppDialog({this, &Main::ShowCustomExitGameDialog});
    } else {
        ShowCustomExitGameDialog();
    }
}

void Main::ShowCustomExitGameDialog() {
    Ask(m_dialogExit, false, [] { Runtime::RequestQuit(); });
}

void Main::ShowReview() { Ask(m_dialogReview, true, {m_review, &ReviewController::Show}); }

void Main::OnGameQuit() {
    if (IsStarted()) {
        m_flowManager.Quit();
        MarloAnalyticsManager::SendOnQuitAnalytics();
    }
}

void Main::SendQuitGameflowIDAnalytic() {
    if (const GameFlowInfo* step = m_flowManager.CurrentStep()) {
        MarloAnalyticsManager::Send(MarloAnalyticsConstants::PLAYER_ACTION, PlayerActionConst::LeaveGameFlow,
                                    LeaveFlowData(std::to_string(step->GameFlowId.Id)));
    }
}

void Main::SendQuitPuzzleKeyAnalytic() {
    if (const std::string key = PuzzleManager::I()->ActivatedPuzzleKey(); !key.empty()) {
        MarloAnalyticsManager::Send(MarloAnalyticsConstants::PLAYER_ACTION, PlayerActionConst::LeavePuzzleKey,
                                    LeavePuzzleData(key));
    }
}

}  // namespace Marlo
