/*
 * Builds tween sequences for a figure's sprites and returns them to the caller; ShowLoop joins two
 * of FadeAll's sequences with a pause between them.
 */
#include "game/SpriteFades.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace Marlo::SpriteFades {

namespace {

constexpr const char* ANIM_PLAY = "Play";

// Without an animator the action is empty. Otherwise the animator is also passed as the action's
// owner.
Action SetPlaying(Animator* animator, bool isPlaying) {
    return animator ? Action(animator, [=] { animator->SetBool(ANIM_PLAY, isPlaying); }) : Action();
}

}  // namespace

Sequence FadeAll(const Sprites& sprites, float alpha, float seconds) {
    const Sequence fades = Sequence::Create();
    for (SpriteRenderer* sprite : sprites) {
        if (sprite) {
            // Every fade is inserted at 0, so all run together and the whole lasts seconds, not
            // seconds times the number of sprites. Null sprites are skipped.
            fades.Insert(0, Tweens::Fade(*sprite, alpha, seconds));
        }
    }
    return fades;
}

Sequence ShowLoop(Animator* animator, const Sprites& sprites, float fadeIn, float stay, float fadeOut) {
    return Sequence::Create()
        .AppendCallback(SetPlaying(animator, true))
        .Append(FadeAll(sprites, 1, fadeIn))
        .AppendInterval(stay)
        .Append(FadeAll(sprites, 0, fadeOut))
        .AppendCallback(SetPlaying(animator, false));
}

}  // namespace Marlo::SpriteFades
