#pragma once

#include "puzzles/drag/PuzzleRoutineBase.h"

namespace Marlo::Puzzles {

class KitchenItem;
class PuzzleDayBreakfast;

/// Making toast and a fried egg, and then eating them.
class PuzzleDayKitchen : public PuzzleRoutineBase {
public:
    static constexpr const char* TOASTER_TAG = "Toaster";
    static constexpr const char* PANEGG_TAG = "PanEgg";

    /// The cooking is done.
    void StartEatBreakfast() { FinishAction(); }
    const std::string& OS_Eat() const { return m_eatOS.GetKey(Chapter).Start; }

    static void Reflect(TypeBuilder<PuzzleDayKitchen>& type);

protected:
    /// Also tells the trigger how done the food is.
    void ReleaseItem(PuzzleDragableItem& item, Action onAnimComplete) override;
    void PreparePopUp() override;
    void EnterPopUp() override;
    void EnterComplete() override;

private:
    void RecordDoneness(const std::string& itemTag, float doneness);
    void OnBreakfastEaten();

    Ref<PuzzleDayBreakfast> m_breakfast;
    PuzzleOSInfo m_eatOS;
    float m_timeWashDish = 6;  ///< Both are seconds from the last bite to the end.
    float m_timeNoWash = 2;
    int m_cookedValue = 0;  ///< From 0 (raw) to 2 (burnt): the toast in the low four bits, the egg in the next.
};

}  // namespace Marlo::Puzzles
