#pragma once

#include <limits>
#include <memory>
#include <utility>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "services/Marlo.h"
#include "services/input/LockType.h"
namespace Engine {
class Camera;
}  // namespace Engine

namespace Marlo {
class WalkPatternSaveFile;
}  // namespace Marlo

namespace Marlo::Controllers {

/// Raised on `DomainEvents` for every drag that turns the camera.
struct CameraDragEvent {};

/// Keeps the latest drag until it is read.
class DragCamera {
public:
    static constexpr float Eplision = 1e-6f;

    /// `delta` is degrees of yaw and of pitch.
    void RotateInput(Vec3 delta, const Transform& camera);
    Quat GetRotation() { return std::exchange(m_deltaRotation, NO_ROTATION); }

private:
    Quat m_deltaRotation = NO_ROTATION;
};

/// Keeps the latest turn of the device until it is read.
class GyroscopeCamera {
public:
    /// `delta` is degrees of pitch and of yaw.
    void RotateInput(Vec3 delta, const Transform& camera);
    Quat GetRotation() { return std::exchange(m_deltaRotation, NO_ROTATION); }

private:
    Quat m_deltaRotation = NO_ROTATION;
};

/// Turns and zooms the room's camera: at once for a drag, smoothly for the gyro and a pinch, by tweens for the story.
class CameraController : public Component {
public:
    static constexpr float ZOOM_LERP_SPEED = 5;
    static constexpr float Eplision = 0.001f;
    /// The speed of a look that takes no time.
    static constexpr float IMMEDIATE = std::numeric_limits<float>::infinity();

    /// Added to the panoramic view's camera on first use; none, with an error, without that camera.
    static Ref<CameraController> I();

    Camera& MainCamera() const { return *m_cameraCache; }
    Transform& CameraTransform() const { return GetTransform(); }
    bool IsFocusing() const { return m_isFocusing; }
    /// Degrees between the line of sight and the way to `target`.
    float AngleTo(const Transform& target) const;

    void DragInput(Vec3 delta) { m_dragCamera.RotateInput(delta, GetTransform()); }
    void GyroInput(Vec3 delta) { m_gyroCamera.RotateInput(delta, GetTransform()); }
    void ZoomCamera(float deltaFOV);
    void SetSlerpT(float perSecond) { m_slerpT = perSecond; }

    // The tweens use their own start and kill callbacks; callers may set only `OnComplete`.
    Tween DoZoom(float endValue, float time, Ease ease);
    void DoZoom(std::shared_ptr<WalkPatternSaveFile> pattern);
    /// `angSpeed` is degrees a second; the time is held between the settings' limits.
    Tween DoFocus(const Transform& target, float angSpeed, Ease ease);
    /// Takes as long as a turn from `related` to `target` would.
    Tween DoFocusRelated(const Transform& target, const Transform& related, float angSpeed, Ease ease);
    /// Locks taps, drags and the gyro while it plays.
    Tween DoFocus_LockBlock(const Transform& target, float angSpeed, Ease ease);
    Tween DoFocusWithTime(const Transform& target, float time, Ease ease);

    void ForceOrientation(Quat orientation);
    void ResetFOV();
    /// Holds the pitch within 80 degrees, and takes the roll out.
    static Vec3 LimitCameraAngle(Vec3 euler);

protected:
    void OnCreate() override;

private:
    void Tick();
    void UpdateRotation();
    void UpdateZoom();
    void UpdateWalkPattern();
    Vec3 DirectionTo(const Transform& target) const { return target.Position() - GetTransform().Position(); }
    float FocusTime(const Transform& target, Vec3 startDirection, float angSpeed) const;
    Tween Focus(const Transform& target, float time, Ease ease, LockType lock = LockType::None);

    DragCamera m_dragCamera;
    GyroscopeCamera m_gyroCamera;
    Ref<Camera> m_cameraCache;
    float m_targetFOV = 0;
    Quat m_targetRotation = NO_ROTATION;
    float m_slerpT = 10;
    bool m_isFocusing = false;
    bool m_isZoomAnimating = false;
    std::shared_ptr<WalkPatternSaveFile> m_activeWalkPattern;  ///< None while no walk is replayed.
    float m_replayStartTime = 0;
    Quat m_startZoomOrientation = NO_ROTATION;
};

}  // namespace Marlo::Controllers
