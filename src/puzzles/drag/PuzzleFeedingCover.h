#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/audio/PraxAudioTrack.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A can's lid, which peels open frame by frame as the finger moves to the right.
class PuzzleFeedingCover : public Component,
                           public IPointerDownHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    ContentEvent<> EndEvent;  ///< The lid comes off.

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData&) override { StopSFX(); }

    static void Reflect(TypeBuilder<PuzzleFeedingCover>& type);

protected:
    void OnCreate() override;
    void OnDisable() override { StopSFX(); }

private:
    static constexpr int FLAG_FINISHED = -1;

    /// A lifted lid never goes back to frame 0.
    void ChangeImage(int frame);
    void SetImage(int frame);
    /// Counts changes of direction.
    void CheckAchievementConditions(float travel);
    void StopSFX();
    void End();

    float m_offset = 20;  ///< Screen pixels to a frame.
    std::vector<std::shared_ptr<Sprite>> m_sprites;
    TweenParam m_param;       ///< Of the final fade.
    std::string m_handleCan;  ///< Sounds: the first touch, the peeling loop, the lid off, each frame.
    std::string m_openCan;
    std::string m_SeparateCan;
    std::string m_openCanVibration;
    std::string m_dragCanAcheivementKey;
    int m_dragCanAcheivementTargetCount = 3;
    int m_dragCanAcheivementCount = 0;
    float m_previousOffsetSign = 1;
    Ref<Image> m_target;
    int m_pointer = 0;  ///< The frame shown.
    bool m_isLock = false;
    float m_currentPosX = 0;  ///< Where the finger was at the last step.
    Ref<PraxAudioTrack> m_audio;
};

}  // namespace Marlo::Puzzles
