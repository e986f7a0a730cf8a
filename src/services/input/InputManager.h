#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/RaycastResult.h"
#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"
#include "services/input/InputFX.h"
#include "services/input/LockType.h"
#include "services/input/Touch.h"

namespace Engine {
class EventSystem;
}  // namespace Engine

namespace Marlo::Inputs {

struct ClickEvent;
struct DragEndEvent;
struct DragEvent;
struct MotionEvent;
class MotionHandler;
class TouchHandler;
struct ZoomEndEvent;
struct ZoomEvent;

class InputSettings : public Asset {
public:
    float MaximumTapTime = 1;      ///< Seconds.
    float MaximumTapDistance = 3;  ///< Pixels.
    float DragRotateSpeed = 1;
    float MobileZoomSpeed = 10;
    float MouseZoomSpeed = 10;

    static void Reflect(TypeBuilder<InputSettings>& type);
};

/// Where gestures meet the game: taps go to what they hit, and drags, pinches and the gyro to the camera, unless
/// they are locked.
///
/// The lock is plain bits that `Lock`, `AddLock` and `RemoveLock` set and clear for everyone, with one exception: a
/// sequence that locks input only for its own while (a turn of the camera to a character, a room change, a
/// transfer) takes its bits through a `LockHold`, which `Lock` and `RemoveLock` leave alone, and gives back only
/// those. With plain bits alone, the end of the camera's turn to a character cleared the lock of the puzzle that the
/// character had opened meanwhile, and the room turned under the puzzle. `UnLock` still clears everything.
class InputManager : public MonoSingleton<InputManager> {
public:
    static constexpr int everything = -1;

    /// After every tap that is not locked.
    Event<> OnClicked;

    void Init(bool isMotionEnabled);
    /// None while the game quits.
    static const InputSettings* Settings();

    /// The bits that are set outright and those that any `LockHold` holds.
    Inputs::LockType LockType() const;
    /// Replaces the bits that are set outright; held bits stay.
    void Lock(Inputs::LockType lock) { m_lockType = lock; }
    /// Clears every bit, held ones too.
    void UnLock();
    void AddLock(Inputs::LockType bits) { m_lockType = m_lockType | bits; }
    /// Clears bits that are set outright. It cannot take a bit from a `LockHold`.
    void RemoveLock(Inputs::LockType bits) { m_lockType = Without(m_lockType, bits); }
    /// For `LockHold`: what `holder` holds, and setting it; None lets go.
    Inputs::LockType Held(const void* holder) const;
    void SetHeld(const void* holder, Inputs::LockType bits);

    /// Also saves the choice.
    void SetMotionControl(bool isEnabled);
    bool IsMotionEnabled() const;
    void TestMotion() { SetMotionControl(true); }

    /// In the menu's mode, drags and pinches leave the camera alone.
    void SetInputFXMode(InputFXMode mode);
    void SetClickState(InputFXState state) { TargetFX().SetState(state); }
    InputFXHandler& IngameClickFX() { return m_fxIngameClick; }
    InputFXHandler& OutgameClickFX() { return m_fxOutgameClick; }

    /// The topmost thing under a touch. With all layers, a touch costs one raycast a frame.
    RaycastResult FindCastResult(const Touch& touch, int layerMask = everything);

    static void Reflect(TypeBuilder<InputManager>& type);

protected:
    /// Made when the scenes have none.
    static EventSystem& eventSystem();

    void OnClick(const ClickEvent& event);
    void OnDrag(const DragEvent& event);
    void OnDragEnd(const DragEndEvent& event);
    void OnZoom(const ZoomEvent& event);
    void OnZoomEnd(const ZoomEndEvent& event);
    void OnMotionUpdate(const MotionEvent& event);
    void PlayClickFX(InputFXEvent event, Vec2 screenPoint) { TargetFX().Play(event, screenPoint); }

private:
    InputFXHandler& TargetFX() { return m_inputFXMode == InputFXMode::Ingame ? m_fxIngameClick : m_fxOutgameClick; }
    bool CanMoveCamera(Inputs::LockType bit) const {
        return !HasAny(LockType(), bit) && m_inputFXMode == InputFXMode::Ingame;
    }

    Ref<MotionHandler> m_motionHandler;
    Ref<TouchHandler> m_touchHandler;
    InputFXHandler m_fxIngameClick;
    InputFXHandler m_fxOutgameClick;
    std::shared_ptr<InputSettings> m_settings;
    std::vector<RaycastResult> m_hits;
    using CachedHit = std::pair<Touch, RaycastResult>;
    /// By the whole touch, since probes of several points share one finger. A frame has a few.
    std::vector<CachedHit> m_cachedHits;
    std::uint64_t m_recordRaycastTick = 0;
    Inputs::LockType m_lockType = Inputs::LockType::None;  ///< Set outright.
    std::map<const void*, Inputs::LockType> m_held;
    InputFXMode m_inputFXMode = InputFXMode::Outgame;
};

}  // namespace Marlo::Inputs
