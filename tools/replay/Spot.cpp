/*
 * Turns the text of a place into a point on the screen, or into the angles by which a camera would
 * have to turn to face it. The constructor sorts the text into a GUI caption, a bare pixel or an
 * object path with an optional offset, and keeps no object. Each query looks the object or control
 * up anew, so an answer holds for the moment of the call. Locate and Bearing both go through
 * WorldPoint and CameraFor, and so aim at the same point.
 */
#include "replay/Spot.h"

#include <fmt/core.h>

#include "engine/canvas/Canvas.h"
#include "engine/input/ScreenMapping.h"
#include "engine/input/physics/ColliderBase.h"
#include "engine/input/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "replay/Arguments.h"
#include "replay/ObjectQuery.h"

namespace Replay {
namespace {

using namespace Engine;

constexpr float PERCENT = 100;
constexpr std::string_view GUI_PREFIX = "gui:";

/// Null stands for an overlay. Of the cameras that see the object, one that takes pointers is preferred.
const Camera* CameraFor(const SceneObject& object) {
    // A World canvas without a camera of its own falls through to the search below; in other modes
    // a missing camera means an overlay.
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (canvas && (canvas->GetCamera() || canvas->Mode() != RenderMode::World)) {
        return canvas->GetCamera();
    }
    const Camera* chosen = nullptr;
    for (const Camera* camera : Camera::All()) {
        // Only a step down from a raycasting camera to one without is refused, so among equals the
        // last in the list wins.
        const bool isWorse =
            chosen && chosen->GetComponent<PhysicsRaycaster>() && !camera->GetComponent<PhysicsRaycaster>();
        if (camera->SeesLayer(object.Layer()) && !isWorse) {
            chosen = camera;
        }
    }
    return chosen;
}

/// The object's own collider; for an object without a rectangle, also one below it.
const ColliderBase* ColliderFor(const SceneObject& object) {
    const bool hasRectangle = object.GetTransform().Size() != Vec2(0);
    return hasRectangle ? object.GetComponent<ColliderBase>() : object.GetComponentInChildren<ColliderBase>();
}

}  // namespace

Spot::Spot(const std::string& text, const Spot* previous) : m_text(text) {
    if (text.starts_with(GUI_PREFIX)) {
        return;
    }
    if (const auto numbers = ParseNumbers(text); numbers && numbers->size() == 2) {
        ReadOffset(text);
        return;
    }
    const std::size_t at = text.find('@');
    // With `@20,-5` the path comes from the previous place; if there is none, or it has no path,
    // the path stays empty and the check below throws.
    m_path = at == 0 && previous ? previous->m_path : text.substr(0, at);
    if (m_path.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" names no object", text));
    }
    if (at != std::string::npos) {
        ReadOffset(text.substr(at + 1));
    }
}

void Spot::ReadOffset(std::string text) {
    // `25%,80%` leaves `25,80` and a count of 2; `25%,80` counts 1 and is refused.
    const std::size_t percentSigns = std::erase(text, '%');
    const auto numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 2 || (percentSigns != 0 && percentSigns != 2)) {
        throw std::runtime_error(fmt::format("\"{}\" needs X,Y or X%,Y% after the @", m_text));
    }
    m_isPercent = percentSigns != 0;
    m_offset = Vec2(numbers->front(), numbers->back());
}

SceneObject* Spot::FindObject() const { return m_path.empty() ? nullptr : FindActiveObject(m_path); }

std::optional<Gui::Control> Spot::FindControl() const {
    return m_text.starts_with(GUI_PREFIX) ? Gui::FindControl(m_text.substr(GUI_PREFIX.size())) : std::nullopt;
}

std::optional<Vec2> Spot::Locate() const {
    if (const std::optional<Gui::Control> control = FindControl()) {
        return control->Area.Center();
    }
    // A caption whose control was not found also ends here, and m_offset is then empty.
    if (m_path.empty()) {
        return m_offset;
    }
    const SceneObject* object = FindObject();
    if (!object) {
        return std::nullopt;
    }
    const Vec3 world = WorldPoint(*object);
    const Camera* camera = CameraFor(*object);
    if (!camera) {
        return Vec2(world);
    }
    // A perspective projection would mirror a point behind the eye into the picture.
    if (!camera->Orthographic && camera->DepthOf(world) <= 0) {
        return std::nullopt;
    }
    return Vec2(camera->WorldToScreenPoint(world)) / CameraPixelsPerScreenPixel(camera);
}

std::optional<Vec2> Spot::Bearing() const {
    const SceneObject* object = FindObject();
    const Camera* camera = object ? CameraFor(*object) : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    // As differences of yaw and pitch, which is how a player turns the view.
    const Transform& eye = camera->GetTransform();
    // The pitch difference is negated below so that up counts as positive.
    const Vec3 wanted = ToEuler(LookRotation(WorldPoint(*object) - eye.Position()));
    const Vec3 present = eye.EulerAngles();
    return Vec2(DeltaAngle(present.y, wanted.y), -DeltaAngle(present.x, wanted.x));
}

Vec3 Spot::WorldPoint(const SceneObject& object) const {
    const Transform& transform = object.GetTransform();
    const Rect area = transform.LocalRect();
    if (m_offset) {
        // In a rectangle from (-50,-20) of size (100,40), `25%,80%` gives (-25,12).
        return transform.TransformPoint(
            Vec3(m_isPercent ? area.Min() + area.Size() * *m_offset / PERCENT : *m_offset, 0));
    }
    const ColliderBase* collider = ColliderFor(object);
    return collider ? collider->WorldCenter() : transform.TransformPoint(Vec3(area.Center(), 0));
}

bool IsOnScreen(Vec2 point) { return Rect::FromCorners(Vec2(0), Screen::Size()).Contains(point); }

}  // namespace Replay
