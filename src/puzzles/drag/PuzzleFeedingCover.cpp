/*
 * Turns horizontal finger travel into steps through a list of lid pictures. A press lifts the lid
 * to frame 1, each long enough drag then moves one frame right or left, and the last frame locks
 * the lid and books the final fade. The peeling loop runs from the start of a drag until the drag
 * ends, the lid locks or the component is disabled. Changes of direction are counted on the side
 * towards an achievement.
 */
#include "puzzles/drag/PuzzleFeedingCover.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "platform/achievements/AchievementManager.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleFeedingCover, Component);

void PuzzleFeedingCover::OnCreate() { m_target = GetComponent<Image>(); }

void PuzzleFeedingCover::OnPointerDown(const PointerEventData& pointer) {
    m_currentPosX = pointer.position.x;
    // Frame 0 is left here alone, not by dragging. The end is reached only through ChangeImage, so
    // the lid needs at least three sprites: closed, lifted and off.
    if (m_pointer == 0) {
        SetImage(1);
        PraxAudioManager::I()->PlaySoundOneShotMono(m_handleCan);
    }
}

void PuzzleFeedingCover::OnBeginDrag(const PointerEventData& /*pointer*/) {
    StopSFX();
    m_audio = PraxAudioManager::I()->PlaySoundLoop(m_openCan);
}

void PuzzleFeedingCover::OnDrag(const PointerEventData& pointer) {
    const float travel = pointer.position.x - m_currentPosX;
    // The travel must exceed the offset: with 20 and a last step at 100, a finger at 120 does
    // nothing and one at 121 moves a frame. One event moves one frame at most, however far the
    // finger went.
    if (m_isLock || std::abs(travel) <= m_offset) {
        return;
    }
    ChangeImage(m_pointer + (travel > 0 ? 1 : -1));
    // Moves on even when ChangeImage refuses the frame, so after a pull to the left at frame 1 the
    // way back is measured from the new place.
    m_currentPosX = pointer.position.x;
    CheckAchievementConditions(travel);
}

void PuzzleFeedingCover::ChangeImage(int frame) {
    const int lastFrame = static_cast<int>(m_sprites.size()) - 1;
    if (frame < 1 || frame > lastFrame) {
        return;
    }
    SetImage(frame);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_openCanVibration);
    if (frame == lastFrame) {
        m_isLock = true;
        StopSFX();
        // A timed call, because a routine would die if the player left now, with the lid locked for good.
        CallAfter(m_param.Delay, {this, &PuzzleFeedingCover::End});
    }
}

void PuzzleFeedingCover::SetImage(int frame) {
    m_pointer = frame;
    m_target->SetSprite(m_sprites.at(frame));
}

void PuzzleFeedingCover::End() {
    PraxAudioManager::I()->PlaySoundOneShotMono(m_SeparateCan);
    Tweens::Fade(*m_target, 0, m_param.Time).SetEase(m_param.Curve);
    // Raised as the fade starts, so listeners run while the lid is still visible.
    EndEvent.Invoke();
}

void PuzzleFeedingCover::StopSFX() {
    constexpr float FADE_TIME = 0.3f;
    // Emptying m_audio first makes a second call harmless, as when the lid locks and the drag ends
    // afterwards.
    if (const Ref<PraxAudioTrack> loop = std::exchange(m_audio, nullptr)) {
        loop->Stop(FADE_TIME);
    }
}

void PuzzleFeedingCover::CheckAchievementConditions(float travel) {
    const float sign = travel >= 0 ? 1 : -1;
    // The stored sign starts at 1, so a first pull to the right counts nothing. With a target of
    // 3, right, left, right, left awards it on the last pull.
    if (m_dragCanAcheivementCount == FLAG_FINISHED || std::exchange(m_previousOffsetSign, sign) == sign) {
        return;
    }
    if (++m_dragCanAcheivementCount >= m_dragCanAcheivementTargetCount) {
        m_dragCanAcheivementCount = FLAG_FINISHED;
        AchievementManager::Set(m_dragCanAcheivementKey);
    }
}

void PuzzleFeedingCover::Reflect(TypeBuilder<PuzzleFeedingCover>& type) {
    type.Field("m_offset", &PuzzleFeedingCover::m_offset)
        .Field("m_sprites", &PuzzleFeedingCover::m_sprites)
        .Field("m_param", &PuzzleFeedingCover::m_param)
        .Field("EndEvent", &PuzzleFeedingCover::EndEvent)
        .Field("m_handleCan", &PuzzleFeedingCover::m_handleCan)
        .Field("m_openCan", &PuzzleFeedingCover::m_openCan)
        .Field("m_SeparateCan", &PuzzleFeedingCover::m_SeparateCan)
        .Field("m_openCanVibration", &PuzzleFeedingCover::m_openCanVibration)
        .Field("m_dragCanAcheivementKey", &PuzzleFeedingCover::m_dragCanAcheivementKey)
        .Field("m_dragCanAcheivementTargetCount", &PuzzleFeedingCover::m_dragCanAcheivementTargetCount);
}

}  // namespace Marlo::Puzzles
