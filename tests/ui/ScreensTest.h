/*
 * Boots the game's views and UI manager and gives tests a way to open screens, wait for them and
 * press on them as a player would. Opening a set goes through load, then init, each awaited,
 * because the later step uses what the earlier one made. Taps and keys are pushed as raw input and
 * carried by stepped frames, so they pass through the same locks and masks as real ones.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "services/Chapter.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/menu/MenuHandler.h"

namespace Marlo::UI {

/// The shipped screen sets on the game's views, with no story above them.
class ScreensTest : public EngineTest {
protected:
    // The default wait after a tap or key, long enough for the usual fades. Pass 0 to act while a
    // fade is still running.
    static constexpr float SETTLE_TIME = 2.5f;

    ScreensTest() { Boot(); }

    /// Needed again after a restart.
    void Boot() {
        Make(R"({"name": "Game", "children": [
            {"name": "Views", "template": "Main/Views"},
            {"name": "UI", "template": "UI/Manager", "UIManager": {"m_camera": "UICamera"}}]})");
        SettingManager::I().Debugger().IsRecordPlayerData = true;
        DeviceCacher::Init(true);
        LanguageManager::I().ChangeLanguage("English");
        InputManager::I()->Init(false);
        ViewManager::I()->Init();
        Await([](Action done) { Screens().LoadCommon(done); });
    }

    /// `started` receives the chapter that the player starts.
    MenuHandler& OpenMenu(Callback<void(Chapter, float)> started = {}) {
        // `Outgame` is empty until its load calls back, so `Init` has to wait for that.
        Await([](Action done) { Screens().LoadOutgame(done); });
        Await([&](Action done) { Screens().Outgame->Init(DeviceCacher::IngameChapter(), started, {}, done); });
        Screens().Outgame->Menu->FadeIn(true, false);
        RunFor(SETTLE_TIME);
        return *Screens().Outgame->Menu;
    }

    IngameUI& OpenHud() {
        Await([](Action done) { Screens().LoadIngame(done); });
        Await([](Action done) { Screens().Ingame->Init(FlowMode::Ingame, done); });
        return *Screens().Ingame;
    }

    /// Starts something, and runs until it calls back.
    void Await(const std::function<void(Action)>& start, float timeout = 30) {
        // Shared with the callback, so that one arriving after the timeout still writes to live
        // memory and not to a dead local.
        const auto isDone = std::make_shared<bool>(false);
        start([isDone] { *isDone = true; });
        EXPECT_TRUE(RunUntil([isDone] { return *isDone; }, timeout));
    }

    static UIManager& Screens() { return *UIManager::I(); }
    /// By the end of its path.
    static SceneObject& Named(std::string_view path) { return *Screens().Owner().FindAllEndingWith(path).at(0); }
    static std::string TextOf(std::string_view path) { return Named(path).GetComponent<Text>()->GetText(); }

    // Aims at the middle of the object's rectangle. Whatever lies on top there gets the tap, which
    // is how tests notice a mask.
    void Tap(std::string_view path, float thenWait = SETTLE_TIME) {
        const Transform& place = Named(path).GetTransform();
        const Vec3 middle = place.TransformPoint(Vec3(place.LocalRect().Center(), 0));
        for (const auto action : {FingerInput::Action::Down, FingerInput::Action::Up}) {
            Input::Push(FingerInput{action, Vec2(Screens().Camera()->WorldToScreenPoint(middle)), 0});
            // Press and release each get a frame of their own.
            Step();
        }
        RunFor(thenWait);
    }

    void PressBack(float thenWait = SETTLE_TIME) {
        // The release is sent as well, so the key is up again before the next press.
        for (const bool isDown : {true, false}) {
            Input::Push(KeyInput{KeyCode::Escape, isDown});
            Step();
        }
        RunFor(thenWait);
    }
};

}  // namespace Marlo::UI
