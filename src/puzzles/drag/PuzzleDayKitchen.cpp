/*
 * Grades the food as it is dropped, packs the grades of egg and toast into one integer and unpacks
 * them for the breakfast scene. ReleaseItem does the recording, StartEatBreakfast ends the
 * cooking, and EnterPopUp passes the grades and a callback to PuzzleDayBreakfast. That callback
 * starts the last wait.
 */
#include "puzzles/drag/PuzzleDayKitchen.h"

#include <cmath>

#include "puzzles/drag/KitchenItem.h"
#include "puzzles/drag/PuzzleDayBreakfast.h"
#include "puzzles/drag/PuzzleTrigger.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayKitchen, PuzzleRoutineBase);

namespace {

constexpr int EGG_SHIFT = 4;
// 16 - 1 is 15, which covers the four bits below the egg.
constexpr int TOAST_MASK = (1 << EGG_SHIFT) - 1;

}  // namespace

void PuzzleDayKitchen::ReleaseItem(PuzzleDragableItem& item, Action onAnimComplete) {
    // Asked first, because a drop usually switches its trigger off.
    PuzzleTrigger* target = DropTarget(item);
    PuzzleRoutineBase::ReleaseItem(item, std::move(onAnimComplete));

    const auto* food = dynamic_cast<const KitchenItem*>(&item);
    // Food without a related material never gets a parameter, so it is dropped like any other item
    // and leaves the grades alone.
    if (target && food && food->GetParameter()) {
        target->OnTrigger(*food->GetParameter());
        RecordDoneness(item.ItemTag(), food->GetParameter()->FloatParam);
    }
}

void PuzzleDayKitchen::RecordDoneness(const std::string& itemTag, float doneness) {
    // Doubling turns 0 to 1 into three grades: 0.2 gives 0.4 and so 0, 0.5 gives 1, and 0.9 gives
    // 1.8 and so 2. In the default rounding mode ties go to the even number, so 0.25 becomes 0 and
    // 0.75 becomes 2.
    const int grade = static_cast<int>(std::nearbyint(doneness * 2));
    if (itemTag == PANEGG_TAG) {
        m_cookedValue |= grade << EGG_SHIFT;
    } else if (itemTag == TOASTER_TAG) {
        m_cookedValue |= grade;
    }
}

void PuzzleDayKitchen::PreparePopUp() { m_breakfast->Owner().SetActive(true); }

void PuzzleDayKitchen::EnterPopUp() {
    m_breakfast->Owner().SetActive(true);
    // An egg of 2 and a toast of 1 are stored as 33: 33 >> 4 is 2 and 33 & 15 is 1. This comes
    // before Init, which reads the grades.
    m_breakfast->SetResults(m_cookedValue >> EGG_SHIFT, m_cookedValue & TOAST_MASK);
    m_breakfast->Init(Chapter, {this, &PuzzleDayKitchen::OnBreakfastEaten});
    ShowOS(OS_Eat());
    if (m_define->IsOnlyPopup()) {
        // Started after Init, which sets the animator's integers before the first click reaches
        // it.
        m_breakfast->StartAutoRun();
    }
}

void PuzzleDayKitchen::OnBreakfastEaten() { CompleteAfter(m_breakfast->IsWash() ? m_timeWashDish : m_timeNoWash); }

void PuzzleDayKitchen::EnterComplete() {
    ShowOS(OS_End());
    OnCompleted();
}

void PuzzleDayKitchen::Reflect(TypeBuilder<PuzzleDayKitchen>& type) {
    type.Field("m_breakfast", &PuzzleDayKitchen::m_breakfast)
        .Field("m_eatOS", &PuzzleDayKitchen::m_eatOS)
        .Field("m_timeWashDish", &PuzzleDayKitchen::m_timeWashDish)
        .Field("m_timeNoWash", &PuzzleDayKitchen::m_timeNoWash)
        .Operation("StartEatBreakfast", &PuzzleDayKitchen::StartEatBreakfast);
}

}  // namespace Marlo::Puzzles
