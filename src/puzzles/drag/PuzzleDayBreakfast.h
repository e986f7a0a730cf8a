#pragma once

#include "services/Chapter.h"
#include "services/Marlo.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

/// An event for one grade of doneness.
struct ValueEvent {
    int _equal = 0;
    ContentEvent<> _event;

    static void Reflect(TypeBuilder<ValueEvent>& type);
};

/// The kitchen's closing scene. Each "Click" of its animator is a bite, and the animation reports each empty dish.
class PuzzleDayBreakfast : public Component {
public:
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;

    /// How done each food is, from 0 (raw) to 2 (burnt). `Init` picks the events by these.
    void SetResults(int egg, int toast);
    void Init(Marlo::Chapter chapter, Action onEaten);
    /// One dish is empty.
    void TriggerComplete();
    void OnCompleted();
    /// Eats without the player.
    void StartAutoRun() { m_autoRun = StartRoutine(AutoRun()); }
    /// Whether the dishes are washed afterwards in this chapter.
    bool IsWash() const;

    static void Reflect(TypeBuilder<PuzzleDayBreakfast>& type);

private:
    static constexpr int HUGENUM = 100;  ///< More bites than any breakfast takes.

    Routine AutoRun();
    Routine ShowMask(float delay);

    Ref<Animator> m_stateMachine;
    std::string m_eggKey;  ///< Both name integers of the animator.
    std::string m_toastKey;
    std::vector<ValueEvent> m_eggEvent;
    std::vector<ValueEvent> m_toastEvent;
    int m_endEventCount = 2;
    ContentEvent<> m_onWashingDishes;
    Ref<Image> m_washingDishMask;
    float m_interval = 0.55f;  ///< Seconds between automatic bites.
    std::vector<Marlo::Chapter> m_showMaskChapters;
    RoutineHandle m_autoRun;
    int m_eggResult = 0;
    int m_toastResult = 0;
    int m_endCount = 0;
    Event<> m_completeCallback;
};

}  // namespace Marlo::Puzzles
