#pragma once

#include "puzzles/drag/PuzzleRoutineBase.h"

namespace Marlo::Puzzles {

/// What the radio's tape compartment looks like: the sum of a tape part and a compartment part.
enum class DayRadioState { Close_TapeOff = 0, Close_TapeOn = 1, Open_TapeOff = 16, Open_TapeOn = 17, Hidden = 32 };
REFLECT_ENUM(DayRadioState, Close_TapeOff, Close_TapeOn, Open_TapeOff, Open_TapeOn, Hidden)

struct DayRadioClipInfo {
    DayRadioState State = DayRadioState::Close_TapeOn;
    Ref<SceneObject> Object;

    static void Reflect(TypeBuilder<DayRadioClipInfo>& type);
};

/// Shows the radio's tape compartment in the state that it is in.
class PuzzleDayRadioBase : public PuzzleRoutineBase {
public:
    void UpdateState() { UpdateState(m_stateTape + m_stateClip); }
    /// A sum that no entry has hides them all.
    void UpdateState(int state);

    static void Reflect(TypeBuilder<PuzzleDayRadioBase>& type);

protected:
    static constexpr int TAPE_OFF = 0;
    static constexpr int TAPE_ON = 1;
    static constexpr int CLIP_CLOSE = 0;
    static constexpr int CLIP_OPEN = 16;
    static constexpr int CLIP_HIDDEN = 32;

    int m_stateTape = TAPE_OFF;
    int m_stateClip = CLIP_CLOSE;

private:
    std::vector<DayRadioClipInfo> m_infos;
};

}  // namespace Marlo::Puzzles
