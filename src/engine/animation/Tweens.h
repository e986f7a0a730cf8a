#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Polyline.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera;
class CanvasGroup;
class Graphic;
class Material;
class SpriteRenderer;
class Transform;

/// A tremble around the present value, which it ends on.
struct Shake {
    float duration = 1;
    Vec3 strength{0};       ///< The farthest it strays on each axis.
    int vibrato = 10;       ///< Swings per second.
    float randomness = 90;  ///< Degrees by which a swing may differ from straight back.
    bool fadeOut = true;
};

/// Makes tweens, each from the present value to `end` in `duration` seconds.
///
///     Tweens::Fade(*m_group, 0, 0.3f).SetEase(Ease::Linear).OnComplete({this, &Page::OnHidden});
///     Sequence::Create().Append(Tweens::Move(lid, open, 1)).Join(Tweens::Scale(lid, Vec3(2), 1));
namespace Tweens {

/// Any value, through a getter and a setter. Neither is called once `target` is destroyed, so they may capture it.
Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween To(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
/// A number from `start` to `end`, handed to `set` at every step. It dies with the object that `set` is bound to.
Tween Value(float start, float end, float duration, Callback<void(float)> set);

/// Only takes time.
Tween Wait(float seconds);
/// A timer that belongs to no component (those have `CallAfter`). The action is its completion callback.
Tween DelayedCall(float seconds, Action action);

Tween Move(Transform& target, Vec3 end, float duration);
Tween LocalMove(Transform& target, Vec3 end, float duration);
Tween LocalMoveX(Transform& target, float end, float duration);
Tween LocalMoveY(Transform& target, float end, float duration);
Tween AnchoredMove(Transform& target, Vec2 end, float duration);
Tween Resize(Transform& target, Vec2 endSizeDelta, float duration);
Tween Scale(Transform& target, Vec3 end, float duration);
/// To Euler angles, each the shortest way round. A relative one turns by the whole of `end`, however large.
Tween Rotate(Transform& target, Vec3 end, float duration);
Tween LocalRotate(Transform& target, Vec3 end, float duration);

/// To a world position in `hops` arcs that rise `height` above the straight line.
Tween Jump(Transform& target, Vec3 end, float height, int hops, float duration);
/// From the present position through the waypoints, at an even pace.
Tween Path(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
Tween LocalPath(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
/// All three shake the local value.
Tween ShakePosition(Transform& target, const Shake& shake);
Tween ShakeRotation(Transform& target, const Shake& shake);
Tween ShakeScale(Transform& target, const Shake& shake);

/// The alpha alone. A `Graphic` is an image or a text.
Tween Fade(CanvasGroup& target, float end, float duration);
Tween Fade(Graphic& target, float end, float duration);
Tween Fade(SpriteRenderer& target, float end, float duration);
Tween Fade(Material& target, float end, float duration, std::string property = "_Color");
Tween Tint(Graphic& target, Color end, float duration);
Tween Tint(SpriteRenderer& target, Color end, float duration);
Tween Tint(Material& target, Color end, float duration, std::string property = "_Color");
Tween MaterialFloat(Material& target, std::string property, float end, float duration);
Tween FieldOfView(Camera& target, float end, float duration);

/// Kills the tweens of one target that are in no sequence.
void KillAll(const Object& target, bool complete = false);
/// How many tweens exist, those in sequences included.
int ActiveCount();

}  // namespace Tweens
}  // namespace Engine
