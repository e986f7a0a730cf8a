/*
 * Implements the simple performs. Each Play builds a tween and returns it, and StreetNPC leaves
 * the perform node when that tween completes, so the tween's length decides how long the graph
 * waits.
 */
#include "game/world/street/StreetNPCPerforms.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/FindRefs.h"
#include "services/camera/CameraController.h"

namespace Marlo::Panoramics {

REGISTER_TYPE(StreetNPCPerformBase, Component);
REGISTER_TYPE(StreetNPCCameraFocus, StreetNPCPerformBase);

// Target is dereferenced as soon as Play is called, so it must be set by then.
Tween StreetNPCCameraFocus::Play() { return CameraController::I()->DoFocus(*Target, Speed, Ease::InOutSine); }

void StreetNPCCameraFocus::Reflect(TypeBuilder<StreetNPCCameraFocus>& type) {
    type.Field("Target", &StreetNPCCameraFocus::Target).Field("Speed", &StreetNPCCameraFocus::Speed);
}

REGISTER_TYPE(StreetNPCHide, StreetNPCPerformBase);

Tween StreetNPCHide::Play() {
    // Filtering a copy leaves ToHideSprites whole, so a sprite that is shown again later is faded
    // by the next play. Which sprites count as visible is settled when Play is called.
    SpriteFades::Sprites visible = ToHideSprites;
    std::erase_if(visible, [](const SpriteRenderer* sprite) { return !sprite || sprite->GetAlpha() == 0; });
    return SpriteFades::FadeAll(visible, 0, SpriteHideTime);
}

void StreetNPCHide::Reflect(TypeBuilder<StreetNPCHide>& type) {
    type.Field("ToHideSprites", &StreetNPCHide::ToHideSprites).Field("SpriteHideTime", &StreetNPCHide::SpriteHideTime);
}

REGISTER_TYPE(StreetNPCParticlePlayer, StreetNPCPerformBase);

// Collected once, so particle systems added afterwards are not started.
void StreetNPCParticlePlayer::OnCreate() { m_particles = FindRefs<ParticleSystem>(Owner()); }

Tween StreetNPCParticlePlayer::Play() {
    const Sequence starts = Sequence::Create();
    for (const Ref<ParticleSystem>& particles : m_particles) {
        // The systems start when the sequence runs, not when Play is called, which matters if it
        // is joined into a longer one.
        starts.AppendCallback({particles, &ParticleSystem::Play});
    }
    return starts;
}

REGISTER_TYPE(StreetNPCPlayAnimator, StreetNPCPerformBase);

Tween StreetNPCPlayAnimator::Play() {
    // The wait is AnimationTime, whatever the animation's own length: at 1.5 the tween ends 1.5 s
    // after the start, even in the middle of a longer animation.
    return Sequence::Create()
        .AppendCallback({this, [this] { Animator->Play(AnimationState, 0); }})
        .AppendInterval(AnimationTime);
}

void StreetNPCPlayAnimator::Reflect(TypeBuilder<StreetNPCPlayAnimator>& type) {
    type.Field("Animator", &StreetNPCPlayAnimator::Animator)
        .Field("AnimationState", &StreetNPCPlayAnimator::AnimationState)
        .Field("AnimationTime", &StreetNPCPlayAnimator::AnimationTime);
}

}  // namespace Marlo::Panoramics
