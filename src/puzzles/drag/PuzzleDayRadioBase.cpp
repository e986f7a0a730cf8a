/*
 * Switches each listed object on when its entry's state equals the given sum and off otherwise:
 * tape on (1) plus compartment open (16) gives 17, which shows the Open_TapeOn entries.
 */
#include "puzzles/drag/PuzzleDayRadioBase.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayRadioBase, PuzzleRoutineBase);

void PuzzleDayRadioBase::UpdateState(int state) {
    for (const DayRadioClipInfo& info : m_infos) {
        info.Object->SetActive(static_cast<int>(info.State) == state);
    }
}

void DayRadioClipInfo::Reflect(TypeBuilder<DayRadioClipInfo>& type) {
    type.Field("State", &DayRadioClipInfo::State).Field("Object", &DayRadioClipInfo::Object);
}

void PuzzleDayRadioBase::Reflect(TypeBuilder<PuzzleDayRadioBase>& type) {
    type.Field("m_infos", &PuzzleDayRadioBase::m_infos);
}

}  // namespace Marlo::Puzzles
