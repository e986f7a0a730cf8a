#pragma once

#include "puzzles/framework/PuzzleBase.h"

namespace Marlo::Puzzles {

/// In the dark: trying both the door knob and the light switch gives a fright, and leaves an item to take.
class TurnOnLight : public PuzzleBase {
public:
    void Init(Marlo::Chapter chapter) override;
    void TriggerDoorknob();
    void TriggerLight();

    static void Reflect(TypeBuilder<TurnOnLight>& type);

protected:
    void OnCompleted() override;

private:
    static constexpr int DOORKNOB = 1;
    static constexpr int LIGHT = 16;
    static constexpr int m_puzzleComplete = DOORKNOB | LIGHT;
    static constexpr int SHOCKED = -1;  ///< Every bit is set, so it never equals the above again.

    void CheckComplete();
    void CheckKnobAchievement();

    ContentEvent<> m_onClickCompleted;  ///< The fright.
    Ref<PuzzleItemGetter> m_keyItem;
    std::string m_doorknobOS;
    std::string m_lightOS;
    std::string m_shockOS;  ///< Unused.
    std::string m_lightSound;
    std::string m_doorSound;
    std::string m_shockSound;
    std::string m_knobAchievemnt;
    int m_knobAchievemntTime = 10;  ///< One more try of the knob than this earns it.
    int m_puzzleStatus = 0;         ///< The bits of what has been tried.
    int m_doorKnobClickCount = 0;
    bool m_isTriggeredAchievement = false;
};

}  // namespace Marlo::Puzzles
