/*
 * Steers the camera from a late update, through a target rotation and a target field of view that
 * the view eases towards. Drags and gyro turns wait in small holders until the next tick; a drag
 * moves view and target together, a gyro turn only the target. Focus and zoom tweens hold back the
 * easing through two flags, and leave the targets at their end values so that nothing springs
 * back. A walk replay writes last in each tick.
 */
#include "services/camera/CameraController.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "services/camera/ControllerSetting.h"
#include "services/camera/WalkPattern.h"
#include "services/events/DomainEvents.h"
#include "services/events/UpdateManager.h"
#include "services/input/LockHold.h"
#include "services/input/LockType.h"
#include "services/util/LibMath.h"
#include "services/views/ViewManager.h"

namespace Marlo::Controllers {

namespace {

constexpr float MAX_PITCH = 80;
/// One drag may reach this far before it is limited. Over the pole, the view would come down facing backwards.
constexpr float MAX_DRAGGED_PITCH = 85;

/// In each component of a rotation: closer than this, the view has reached its target. A slerp between rotations that
/// differ in their last bits flips between two neighbours for ever, and a room whose view never rests is drawn again
/// in every frame.
constexpr float AT_REST = 1e-6f;

// A quaternion and its negative describe the same rotation, so either counts as arrival.
bool IsAtRest(const Quat& rotation, const Quat& target) {
    const auto isNear = [&](const Quat& other) {
        return glm::all(glm::lessThan(
            glm::abs(glm::vec4(rotation.x - other.x, rotation.y - other.y, rotation.z - other.z, rotation.w - other.w)),
            glm::vec4(AT_REST)));
    };
    return isNear(target) || isNear(-target);
}

float LimitFocusTime(float time) {
    return std::clamp(time, ControllerSetting::Get().MinFocusTime, ControllerSetting::Get().MaxFocusTime);
}

}  // namespace

void DragCamera::RotateInput(Vec3 delta, const Transform& camera) {
    if (glm::dot(delta, delta) >= Eplision) {
        // Euler pitch may come as 350 degrees; DeltaAngle makes that -10, so the limits work on
        // both sides of level.
        const float pitch = DeltaAngle(0, ToEuler(camera.Rotation()).x);
        // At a pitch of 70, a drag of 30 is cut to 15, which ends at 85; LimitCameraAngle then
        // brings the view to 80.
        const float tilt = std::clamp(delta.y, -MAX_DRAGGED_PITCH - pitch, MAX_DRAGGED_PITCH - pitch);
        // Turning about the camera's own axes can bring in roll, which LimitCameraAngle takes out
        // when the drag is applied.
        m_deltaRotation = AngleAxis(tilt, camera.Right()) * AngleAxis(delta.x, camera.Up());
        DomainEvents::Raise(CameraDragEvent());
    }
}

void GyroscopeCamera::RotateInput(Vec3 delta, const Transform& camera) {
    m_deltaRotation = AngleAxis(delta.x, camera.Right()) * AngleAxis(delta.y, camera.Up());
}

REGISTER_TYPE(CameraController, Component);

Ref<CameraController> CameraController::I() {
    ViewManager* views = ViewManager::I();
    Camera* camera = views ? views->PanoramicView().Camera() : nullptr;
    if (!camera) {
        Log::Error("Error : There is no main camera, can't generate camera controlller correctly.");
        return nullptr;
    }
    return &camera->Owner().GetOrAddComponent<CameraController>();
}

void CameraController::OnCreate() {
    m_cameraCache = GetComponent<Camera>();
    // Starting both targets from the camera's present state keeps the first ticks from moving it.
    m_targetFOV = m_cameraCache->FieldOfView;
    m_targetRotation = GetTransform().Rotation();
    UpdateManager::RegisterLateUpdate({this, &CameraController::Tick});
}

// The order matters: the walk replay overwrites the rotation and field of view that the first two
// steps have set.
void CameraController::Tick() {
    UpdateRotation();
    UpdateZoom();
    UpdateWalkPattern();
}

void CameraController::UpdateRotation() {
    Transform& transform = GetTransform();
    if (const Quat drag = m_dragCamera.GetRotation(); drag != NO_ROTATION) {
        // Sets the target too, so the easing below has nothing left to do. A gyro turn that
        // arrived meanwhile stays unread until a tick without a drag.
        ForceOrientation(FromEuler(LimitCameraAngle(ToEuler(drag * transform.Rotation()))));
    } else {
        m_targetRotation = FromEuler(LimitCameraAngle(ToEuler(m_gyroCamera.GetRotation() * m_targetRotation)));
    }
    if (!m_isFocusing && !m_isZoomAnimating) {
        // At 10 per second, a frame of 0.02 seconds covers a fifth of the way; the clamp keeps a
        // frame longer than 0.1 seconds from overshooting.
        const Quat turned = glm::slerp(transform.Rotation(), m_targetRotation, Clamp01(m_slerpT * Time::Delta()));
        transform.SetRotation(IsAtRest(turned, m_targetRotation) ? m_targetRotation : turned);
    }
}

void CameraController::UpdateZoom() {
    if (!m_isZoomAnimating) {
        float& fov = m_cameraCache->FieldOfView;
        // Easing alone would only creep closer, so the last 0.001 is jumped.
        fov = std::abs(fov - m_targetFOV) < Eplision ? m_targetFOV
                                                     : Lerp(fov, m_targetFOV, Time::Delta() * ZOOM_LERP_SPEED);
    }
}

void CameraController::UpdateWalkPattern() {
    if (!m_activeWalkPattern) {
        return;
    }
    const float elapsed = Time::Now() - m_replayStartTime;
    if (elapsed > m_activeWalkPattern->Duration()) {
        // The view goes back to where the replay began; the field of view then eases to its target
        // in UpdateZoom.
        GetTransform().SetLocalRotation(m_startZoomOrientation);
        m_activeWalkPattern = nullptr;
        return;
    }
    const Sample& sample = WalkPatternHelper::BinarySearchSample(m_activeWalkPattern->Samples, elapsed);
    // Samples are turns relative to the starting orientation, so one pattern can be replayed from
    // different views.
    GetTransform().SetLocalRotation(m_startZoomOrientation * sample.Orientation);
    m_cameraCache->FieldOfView = m_activeWalkPattern->ZoomFOVCurve.Evaluate(elapsed);
}

// An input of (350, 30, 5) becomes (-10, 30, 0), and a pitch of 95 becomes 80.
Vec3 CameraController::LimitCameraAngle(Vec3 euler) {
    return {std::clamp(DeltaAngle(0, euler.x), -MAX_PITCH, MAX_PITCH), euler.y, 0};
}

float CameraController::AngleTo(const Transform& target) const {
    return LibMath::AngleBetween(GetTransform().Forward(), DirectionTo(target));
}

// A positive change narrows the view: 5 takes a target of 60 to 55. Input during a zoom tween is
// dropped, so it cannot alter where the tween ends.
void CameraController::ZoomCamera(float deltaFOV) {
    if (!m_isZoomAnimating) {
        m_targetFOV =
            std::clamp(m_targetFOV - deltaFOV, ControllerSetting::Get().MinFOV, ControllerSetting::Get().MaxFOV);
    }
}

Tween CameraController::DoZoom(float endValue, float time, Ease ease) {
    // Set before the tween runs, so that UpdateZoom keeps the end value afterwards, or eases on to
    // it if the tween is cut short.
    m_targetFOV = endValue;
    m_isZoomAnimating = true;
    const Action finish{this, [this] { m_isZoomAnimating = false; }};
    return Tweens::FieldOfView(*m_cameraCache, endValue, time).SetEase(ease).OnKill(finish);
}

void CameraController::DoZoom(std::shared_ptr<WalkPatternSaveFile> pattern) {
    m_activeWalkPattern = std::move(pattern);
    m_replayStartTime = Time::Now();
    m_startZoomOrientation = GetTransform().LocalRotation();
}

// A turn of 90 degrees at 45 a second takes 2 seconds before limiting. IMMEDIATE needs its own
// case, because dividing by infinity gives 0, which the limits would raise to the minimum focus
// time.
float CameraController::FocusTime(const Transform& target, Vec3 startDirection, float angSpeed) const {
    return angSpeed == IMMEDIATE
               ? 0
               : LimitFocusTime(LibMath::AngleBetween(startDirection, DirectionTo(target)) / angSpeed);
}

Tween CameraController::DoFocus(const Transform& target, float angSpeed, Ease ease) {
    return Focus(target, FocusTime(target, GetTransform().Forward(), angSpeed), ease);
}

Tween CameraController::DoFocusRelated(const Transform& target, const Transform& related, float angSpeed, Ease ease) {
    return Focus(target, FocusTime(target, DirectionTo(related), angSpeed), ease);
}

Tween CameraController::DoFocus_LockBlock(const Transform& target, float angSpeed, Ease ease) {
    return Focus(target, FocusTime(target, GetTransform().Forward(), angSpeed), ease,
                 LockType::Click | LockType::CameraRotate);
}

Tween CameraController::DoFocusWithTime(const Transform& target, float time, Ease ease) {
    // Zero or less means at once, and likewise skips the minimum.
    return Focus(target, time > 0 ? LimitFocusTime(time) : 0, ease);
}

Tween CameraController::Focus(const Transform& target, float time, Ease ease, LockType lock) {
    // The direction is fixed here, so the tween does not follow a target that moves later. Roll is
    // left at 0.
    const Vec3 end(Vec2(ToEuler(LookRotation(DirectionTo(target)))), 0);
    // Its own hold, so that letting go leaves what a puzzle or a cinema locked meanwhile.
    const auto hold = std::make_shared<LockHold>();
    // Runs when the tween starts, not when it is made, so a tween still waiting neither locks
    // input nor stops the easing.
    const auto begin = [this, lock, hold] {
        m_isFocusing = true;
        hold->Take(lock);
    };
    const auto finish = [this, hold, end] {
        m_isFocusing = false;
        // Without this, UpdateRotation would turn the view back to its target from before the
        // focus. After an early kill, it eases on to the end instead.
        m_targetRotation = FromEuler(end);
        hold->Release();
    };
    return Tweens::Rotate(GetTransform(), end, time).SetEase(ease).OnStart({this, begin}).OnKill({this, finish});
}

// Both must change together, or the next ticks would ease the view back to the old target.
void CameraController::ForceOrientation(Quat orientation) {
    GetTransform().SetRotation(orientation);
    m_targetRotation = orientation;
}

// Setting the target and the camera together makes the change at once, without easing.
void CameraController::ResetFOV() { m_targetFOV = m_cameraCache->FieldOfView = ControllerSetting::Get().MaxFOV; }

}  // namespace Marlo::Controllers
