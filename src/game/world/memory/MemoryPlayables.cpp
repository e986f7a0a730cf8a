/*
 * Implements the effects that a memory can place on its timeline. Play returns a tween, and the
 * caller decides when it runs, so effects that act at one moment wrap their work in a callback.
 * MemoryLoopAnimation takes its times from the clip, while the others ignore it.
 */
#include "game/world/memory/MemoryPlayables.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/FindRefs.h"
#include "services/camera/CameraController.h"

namespace Marlo::Panoramics {

REGISTER_TYPE(MemoryPlayable, Component);
REGISTER_TYPE(MemoryCommonPlayable, MemoryPlayable);

Tween MemoryCommonPlayable::Play(const MemoryClip*) {
    // Raised when the tween reaches the callback, not when Play is called.
    return Sequence::Create().AppendCallback({this, [this] { OnPlay.Invoke(); }});
}

void MemoryCommonPlayable::Reflect(TypeBuilder<MemoryCommonPlayable>& type) {
    type.Field("OnPlay", &MemoryCommonPlayable::OnPlay);
}

REGISTER_TYPE(MemoryCrossFadePlayable, MemoryPlayable);

Tween MemoryCrossFadePlayable::Play(const MemoryClip*) {
    const Sequence fades = Sequence::Create();
    for (const Ref<SceneObject>& object : m_fadeIn) {
        // Inserting at 0 makes all fades, in and out, run side by side, so the whole takes
        // m_fadeTime and not a multiple of it.
        fades.Insert(0, SpriteFades::FadeAll(FindRefs<SpriteRenderer>(*object), 1, m_fadeTime));
    }
    for (const Ref<SceneObject>& object : m_fadeOut) {
        fades.Insert(0, SpriteFades::FadeAll(FindRefs<SpriteRenderer>(*object), 0, m_fadeTime));
    }
    return fades;
}

void MemoryCrossFadePlayable::Reflect(TypeBuilder<MemoryCrossFadePlayable>& type) {
    type.Field("m_fadeTime", &MemoryCrossFadePlayable::m_fadeTime)
        .Field("m_fadeIn", &MemoryCrossFadePlayable::m_fadeIn)
        .Field("m_fadeOut", &MemoryCrossFadePlayable::m_fadeOut);
}

REGISTER_TYPE(MemoryLoopAnimation, MemoryPlayable);

void MemoryLoopAnimation::OnCreate() {
    m_animator = GetComponent<Animator>();
    m_renderers = FindRefs<SpriteRenderer>(Owner());
}

Tween MemoryLoopAnimation::Play(const MemoryClip* clipInfo) {
    // A null pointer or a plain MemoryClip fails the cast, and the stored times stay in use. A
    // clip from 2 to 10 with fades of 1 and 3 gives a stay of 4.
    if (const auto* clip = dynamic_cast<const FadeMemoryClip*>(clipInfo)) {
        m_fadeIn = clip->FadeInTime;
        m_stay = clip->StayTime();
        m_fadeOut = clip->FadeOutTime;
    }
    return SpriteFades::ShowLoop(m_animator, m_renderers, m_fadeIn, m_stay, m_fadeOut);
}

void MemoryLoopAnimation::Reflect(TypeBuilder<MemoryLoopAnimation>& type) {
    type.Field("m_fadeIn", &MemoryLoopAnimation::m_fadeIn)
        .Field("m_stay", &MemoryLoopAnimation::m_stay)
        .Field("m_fadeOut", &MemoryLoopAnimation::m_fadeOut);
}

REGISTER_TYPE(MemoryCameraFX, MemoryPlayable);

Tween MemoryCameraFX::Play(const MemoryClip*) {
    return Sequence::Create().AppendCallback({this, &MemoryCameraFX::PlayCopy});
}

void MemoryCameraFX::PlayCopy() const {
    // The copy hangs under the camera's object, and the original stays unplayed and ready for
    // another copy.
    const MemoryCameraFX& copy = Instantiate(*this, &CameraController::I()->Owner());
    const Ref<ParticleSystem> particles = copy.GetComponent<ParticleSystem>();
    // Lets the copy remove itself when its particles stop. Otherwise each play would leave one
    // behind under the camera.
    particles->StopAction = ParticleStopAction::Destroy;
    // The original may be kept inactive, and its copy would start out inactive too.
    copy.Owner().SetActive(true);
    particles->Play();
    copy.m_onParticlePlayed.Invoke();
}

void MemoryCameraFX::Reflect(TypeBuilder<MemoryCameraFX>& type) {
    type.Field("m_onParticlePlayed", &MemoryCameraFX::m_onParticlePlayed).Operation("PlayFX", &MemoryCameraFX::PlayFX);
}

}  // namespace Marlo::Panoramics
