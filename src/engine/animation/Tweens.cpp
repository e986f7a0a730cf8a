/*
 * Builds the ready-made tweens by putting a getter and a setter into a driver and giving it to
 * TweenSystem, which returns the handle that callers go on to configure. Plain values share the
 * line driver, while turns, jumps, paths and shakes have their own. The accessors hold a transform
 * by address, so the same transform is registered as the tween's target, and the node checks that
 * it still exists before it calls them.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/TweenDrivers.h"
#include "engine/animation/TweenSystem.h"
#include "engine/scene/Transform.h"

namespace Engine::Tweens {
namespace {

template <class Driver, class... Args>
Tween Make(const Object* target, float duration, Args... args) {
    // Nothing is begun here. The node calls the driver's Begin on its first run, after the delay,
    // so a forward tween starts from the value of that moment and not of this call.
    return Runtime::Service<TweenSystem>().Create(target, std::make_unique<Driver>(std::move(args)...), duration);
}

template <class Value>
Tween Line(const Object& target, Accessors<Value> value, Value end, float duration) {
    return Make<LineDriver<Value>>(&target, duration, std::move(value), end);
}

template <class Value>
Accessors<Value> Access(Transform& target, Value (Transform::*get)() const, void (Transform::*set)(Value)) {
    return {std::bind_front(get, &target), std::bind_front(set, &target)};
}

Accessors<Vec3> Position(Transform& target) { return Access(target, &Transform::Position, &Transform::SetPosition); }

Accessors<Vec3> LocalPosition(Transform& target) {
    return Access(target, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Accessors<Vec3> LocalAngles(Transform& target) {
    return Access(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
}

Accessors<Vec3> LocalScale(Transform& target) {
    return Access(target, &Transform::LocalScale, &Transform::SetLocalScale);
}

Accessors<float> LocalCoordinate(Transform& target, int axis) {
    const auto set = [&target, axis](float value) {
        // Reads the whole position anew at every step and replaces one coordinate, so that tweens
        // of x and y can run side by side without undoing each other.
        Vec3 position = target.LocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    };
    return {[&target, axis] { return target.LocalPosition()[axis]; }, set};
}

Tween MakeShake(Transform& target, Accessors<Vec3> value, const Shake& shake) {
    // Replaces the OutQuad that a node falls back on when no ease is set, which would run the
    // swings fast at first and slow at the end.
    return Make<ShakeDriver>(&target, shake.duration, std::move(value), shake).SetEase(Ease::Linear);
}

}  // namespace

Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Line<float>(target, {std::move(get), std::move(set)}, end, duration);
}

Tween To(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Line<Vec2>(target, {std::move(get), std::move(set)}, end, duration);
}

Tween To(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Line<Vec3>(target, {std::move(get), std::move(set)}, end, duration);
}

Tween To(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    // Colours are tweened as four channels, alpha included, and turned back into a colour at each
    // step.
    const Accessors<Vec4> channels{[get] { return get().ToVec4(); },
                                   [set](Vec4 value) { set(Color::FromVec4(value)); }};
    return Line(target, channels, end.ToVec4(), duration);
}

Tween Value(float start, float end, float duration, Callback<void(float)> set) {
    // The getter returns the fixed start, as there is no present value to read. The target comes
    // from the callback, so the tween ends when that object is destroyed.
    return Make<LineDriver<float>>(set.Target(), duration, Accessors<float>{[start] { return start; }, set}, end);
}

// Without a driver the node skips Begin and Apply, but its delay, loops and callbacks work as for
// any other tween.
Tween Wait(float seconds) { return Runtime::Service<TweenSystem>().Create(nullptr, nullptr, seconds); }

Tween DelayedCall(float seconds, Action action) { return Wait(seconds).OnComplete(std::move(action)); }

Tween Move(Transform& target, Vec3 end, float duration) { return Line(target, Position(target), end, duration); }

Tween LocalMove(Transform& target, Vec3 end, float duration) {
    return Line(target, LocalPosition(target), end, duration);
}

Tween LocalMoveX(Transform& target, float end, float duration) {
    return Line(target, LocalCoordinate(target, 0), end, duration);
}

Tween LocalMoveY(Transform& target, float end, float duration) {
    return Line(target, LocalCoordinate(target, 1), end, duration);
}

Tween AnchoredMove(Transform& target, Vec2 end, float duration) {
    return Line(target, Access(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition), end, duration);
}

Tween Resize(Transform& target, Vec2 endSizeDelta, float duration) {
    return Line(target, Access(target, &Transform::SizeDelta, &Transform::SetSizeDelta), endSizeDelta, duration);
}

Tween Scale(Transform& target, Vec3 end, float duration) { return Line(target, LocalScale(target), end, duration); }

Tween Rotate(Transform& target, Vec3 end, float duration) {
    // A straight line from 350 to 10 degrees would sweep back through 340, while the shortest way
    // is 20 forwards, hence a driver for angles.
    return Make<TurnDriver>(&target, duration, Access(target, &Transform::EulerAngles, &Transform::SetEulerAngles),
                            end);
}

Tween LocalRotate(Transform& target, Vec3 end, float duration) {
    return Make<TurnDriver>(&target, duration, LocalAngles(target), end);
}

Tween Jump(Transform& target, Vec3 end, float height, int hops, float duration) {
    return Make<JumpDriver>(&target, duration, Position(target), end, height, hops).SetEase(Ease::Linear);
}

Tween Path(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type) {
    // Sets no ease, unlike Jump, so a caller that sets none gets the node's OutQuad.
    return Make<PathDriver>(&target, duration, Position(target), std::move(waypoints), type);
}

Tween LocalPath(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type) {
    return Make<PathDriver>(&target, duration, LocalPosition(target), std::move(waypoints), type);
}

Tween ShakePosition(Transform& target, const Shake& shake) { return MakeShake(target, LocalPosition(target), shake); }

Tween ShakeRotation(Transform& target, const Shake& shake) { return MakeShake(target, LocalAngles(target), shake); }

Tween ShakeScale(Transform& target, const Shake& shake) { return MakeShake(target, LocalScale(target), shake); }

void KillAll(const Object& target, bool complete) { Runtime::Service<TweenSystem>().KillAll(target, complete); }

int ActiveCount() { return Runtime::Service<TweenSystem>().ActiveCount(); }

}  // namespace Engine::Tweens
