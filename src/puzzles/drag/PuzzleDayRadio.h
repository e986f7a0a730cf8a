#pragma once

#include "puzzles/drag/PuzzleDayRadioBase.h"
#include "services/audio/MusicEventSender.h"

namespace Engine {
class Animator;
class Collider2D;
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzlePopUp;

/// Playing a tape: open the compartment, put the tape in, close it, press play.
class PuzzleDayRadio : public PuzzleDayRadioBase, public IMusicEventSender {
public:
    static constexpr const char* PLAY_RADIO = "Play Radio";

    void Init(Marlo::Chapter chapter) override;
    void InitView() override;
    std::vector<std::string> GetMusicEvents() const override { return {PLAY_RADIO}; }

    // The steps, for the template to bind.
    /// Makes the closed radio ready to be opened.
    void AfterMessyClip() { SetClip(CLIP_CLOSE, Control::Open); }
    void OpenClip() { SetClip(CLIP_OPEN, Control::None); }
    void PutTapeIntoClip();
    void CloseClip() { SetClip(CLIP_CLOSE, Control::Play); }
    void PlayRadio();
    void PopUpEnd() { ShowOS(OS_End()); }

    static void Reflect(TypeBuilder<PuzzleDayRadio>& type);

protected:
    void PreparePopUp() override;
    void EnterPopUp() override;
    bool IsPopUpOwed() const override { return m_flowSteps < FLOW_STEPS && m_flow.IsDone(); }

private:
    enum class Control { None, Open, Play };
    static constexpr int FLOW_STEPS = 3;  ///< The animation, the music and the closing line.

    void SetClip(int clip, Control usable);
    Routine PlayPopupFlow();

    Ref<Image> m_imgOpen;
    Ref<Image> m_imgPlay;  ///< Optional.
    Ref<Collider2D> m_colliderOpen;
    Ref<Collider2D> m_colliderPlay;
    Ref<PuzzlePopUp> m_popUpHandler;
    float m_popUpDelay = 2;
    float m_popUpTime = 6;
    Ref<Animator> m_popupAnimator;
    float m_delayAnimator = 0;  ///< These three waits follow one another.
    float m_delayAudio = 0;
    float m_delayOS = 0;
    std::string m_bgmAsset;  ///< Unused: the flow's audio events choose the music.
    ContentEvent<> m_onRadioPlayed;
    int m_flowSteps = 0;  ///< Of the pop-up's flow, those played.
    RoutineHandle m_flow;
};

}  // namespace Marlo::Puzzles
