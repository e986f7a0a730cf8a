/*
 * Collects clicks on a doorknob and a light as bits, and raises an event with a shock sound once
 * the set is complete. That does not complete the puzzle itself: picking up the key item does.
 * Knob clicks are also counted for an achievement.
 */
#include "puzzles/drag/TurnOnLight.h"

#include "platform/achievements/AchievementManager.h"
#include "puzzles/framework/PuzzleItemGetter.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(TurnOnLight, PuzzleBase);

void TurnOnLight::Init(Marlo::Chapter chapter) {
    PuzzleBase::Init(chapter);
    m_keyItem->RegisterGetItem({this, &TurnOnLight::OnCompleted});
}

void TurnOnLight::OnCompleted() {
    PuzzleBase::OnCompleted();
    // Pairs with the registration in Init, so a later pickup no longer completes this puzzle.
    m_keyItem->UnregisterGetItem({this, &TurnOnLight::OnCompleted});
}

void TurnOnLight::TriggerDoorknob() {
    ShowOS(m_doorknobOS);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_doorSound);
    // Setting a bit twice changes nothing, so repeated clicks on one object do not stand in for
    // the other, and the order of the two is free.
    m_puzzleStatus |= DOORKNOB;
    CheckComplete();
    ++m_doorKnobClickCount;
    CheckKnobAchievement();
}

void TurnOnLight::TriggerLight() {
    ShowOS(m_lightOS);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_lightSound);
    m_puzzleStatus |= LIGHT;
    CheckComplete();
}

void TurnOnLight::CheckComplete() {
    // Needs an exact match. SHOCKED then replaces the collected bits, after the event has run, so
    // listeners are called before the status changes.
    if (m_puzzleStatus == m_puzzleComplete) {
        m_onClickCompleted.Invoke();
        m_puzzleStatus = SHOCKED;
        PraxAudioManager::I()->PlaySoundOneShotMono(m_shockSound);
    }
}

void TurnOnLight::CheckKnobAchievement() {
    // Compares a number of clicks, despite the name of the limit: with 5, the sixth click awards
    // it. Clicks go on counting after the shock, and the flag keeps the award to one.
    if (m_doorKnobClickCount > m_knobAchievemntTime && !std::exchange(m_isTriggeredAchievement, true)) {
        AchievementManager::Set(m_knobAchievemnt);
    }
}

void TurnOnLight::Reflect(TypeBuilder<TurnOnLight>& type) {
    type.Field("m_onClickCompleted", &TurnOnLight::m_onClickCompleted)
        .Field("m_keyItem", &TurnOnLight::m_keyItem)
        .Field("m_doorknobOS", &TurnOnLight::m_doorknobOS)
        .Field("m_lightOS", &TurnOnLight::m_lightOS)
        .Field("m_shockOS", &TurnOnLight::m_shockOS)
        .Field("m_lightSound", &TurnOnLight::m_lightSound)
        .Field("m_doorSound", &TurnOnLight::m_doorSound)
        .Field("m_shockSound", &TurnOnLight::m_shockSound)
        .Field("m_knobAchievemnt", &TurnOnLight::m_knobAchievemnt)
        .Field("m_knobAchievemntTime", &TurnOnLight::m_knobAchievemntTime)
        .Operation("TriggerDoorknob", &TurnOnLight::TriggerDoorknob)
        .Operation("TriggerLight", &TurnOnLight::TriggerLight);
}

}  // namespace Marlo::Puzzles
