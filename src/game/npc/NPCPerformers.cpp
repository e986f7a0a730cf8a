/*
 * Builds the performances of NPCs as tweens: shader properties that run from a start to an end, a
 * timed sprite fade, and a shake. The work sits in GetTween, and Perform in the subclasses goes
 * through it, so a show can run alone or be put into a sequence. Building an effect already writes
 * its start values, so GetTween is more than a query. The base class throws for what a subclass
 * leaves out.
 */
#include "game/npc/NPCPerformers.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/FindRefs.h"
#include "game/SpriteFades.h"
#include "services/camera/ControllerSetting.h"

namespace Marlo::NPCs {

namespace {

// Widens the pair chosen by Type to Vec4, so that PlayClip needs one formula for the three kinds.
// A float from 0 to 2 becomes (0,0,0,0) to (2,0,0,0); the pairs of the other types are ignored.
std::pair<Vec4, Vec4> RangeOf(const AnimationData& clip) {
    switch (clip.Type) {
        case NPCPropertyType::Vector3:
            return {Vec4(clip.m_startVector, 0), Vec4(clip.m_endVector, 0)};
        case NPCPropertyType::Color:
            return {clip.m_startColor.ToVec4(), clip.m_endColor.ToVec4()};
        default:
            return {Vec4(clip.m_startValue, 0, 0, 0), Vec4(clip.m_endValue, 0, 0, 0)};
    }
}

}  // namespace

REGISTER_TYPE(NPCPerformBase, Component);

// NPCEffect, NPCLoopAnim and ShakeItem do not override this, so calling Play on them throws.
void NPCPerformBase::Play() { throw std::logic_error(Describe() + " does not implement Play"); }

void NPCPerformBase::Perform() { throw std::logic_error(Describe() + " does not implement Perform"); }

Tween NPCPerformBase::GetTween() { throw std::logic_error(Describe() + " does not implement GetTween"); }

void NPCPerformBase::Reflect(TypeBuilder<NPCPerformBase>& type) { type.Operation("Perform", &NPCPerformBase::Perform); }

void AnimationData::Reflect(TypeBuilder<AnimationData>& type) {
    type.Field("Type", &AnimationData::Type)
        .Field("m_startValue", &AnimationData::m_startValue)
        .Field("m_endValue", &AnimationData::m_endValue)
        .Field("m_startVector", &AnimationData::m_startVector)
        .Field("m_endVector", &AnimationData::m_endVector)
        .Field("m_startColor", &AnimationData::m_startColor)
        .Field("m_endColor", &AnimationData::m_endColor)
        .Field("m_duration", &AnimationData::m_duration)
        .Field("m_curve", &AnimationData::m_curve)
        .Field("m_target", &AnimationData::m_target)
        .Field("m_propertyName", &AnimationData::m_propertyName)
        .Field("m_material", &AnimationData::m_material);
}

REGISTER_TYPE(NPCEffect, NPCPerformBase);

Tween NPCEffect::GetTween() {
    const Sequence clips = Sequence::Create();
    for (const AnimationData& clip : m_clips) {
        // Inserting at 0 starts the clips together, not one after another: clips of 1 and 2.5
        // seconds take 2.5 in total.
        clips.Insert(0, PlayClip(clip));
    }
    return clips;
}

Tween NPCEffect::PlayClip(const AnimationData& clip) {
    Renderer* target = &*clip.m_target;
    // Holds copies of the name and the range, so the tween does not refer to the clip after this
    // method returns. From 2 to 6, a share of 0.25 writes 3.
    const auto write = [target, name = EnumName(clip.m_propertyName), range = RangeOf(clip)](float share) {
        target->Overrides.SetVector(name, range.first + (range.second - range.first) * share);
    };
    // Sets the start value at once, without waiting for the tween's first step.
    write(0);
    return Tweens::Value(0, 1, clip.m_duration, {target, write}).SetEase(clip.m_curve);
}

void NPCEffect::Reflect(TypeBuilder<NPCEffect>& type) { type.Field("m_clips", &NPCEffect::m_clips); }

REGISTER_TYPE(NPCLoopAnim, NPCPerformBase);

void NPCLoopAnim::OnCreate() {
    m_animator = GetComponentInChildren<Animator>();
    m_sprites = FindRefs<SpriteRenderer>(Owner());
}

Tween NPCLoopAnim::GetTween() {
    const ControllerSetting& setting = ControllerSetting::Get();
    return SpriteFades::ShowLoop(m_animator, m_sprites, setting.NPCLoopFadeIn, setting.NPCLoopStay,
                                 setting.NPCLoopFadeOut);
}

void ShakeParameter::Reflect(TypeBuilder<ShakeParameter>& type) {
    type.Field("duration", &ShakeParameter::duration)
        .Field("strength", &ShakeParameter::strength)
        .Field("vibito", &ShakeParameter::vibito)
        .Field("randomness", &ShakeParameter::randomness);
}

REGISTER_TYPE(ShakeItem, NPCPerformBase);

void ShakeItem::Perform() {
    // The guard sits here and not in GetTween, which builds a fresh shake at each call.
    if (!m_tween) {
        m_tween = GetTween();
    }
}

// Join lets rotation and scale start with the position shake, so durations of 1, 0.5 and 2 seconds
// give a sequence of 2.
Tween ShakeItem::GetTween() {
    return Sequence::Create()
        .Append(Tweens::ShakePosition(GetTransform(), m_positionShake.ToShake()))
        .Join(Tweens::ShakeRotation(GetTransform(), m_rotationShake.ToShake()))
        .Join(Tweens::ShakeScale(GetTransform(), m_scaleShake.ToShake()));
}

void ShakeItem::Reflect(TypeBuilder<ShakeItem>& type) {
    type.Field("m_positionShake", &ShakeItem::m_positionShake)
        .Field("m_rotationShake", &ShakeItem::m_rotationShake)
        .Field("m_scaleShake", &ShakeItem::m_scaleShake);
}

}  // namespace Marlo::NPCs
