#include "framework/media/TimelineTester.h"

#include "framework/extensions/ListExtensions.h"

namespace Orvin {

REGISTER_TYPE(TimelineTester, Component);

void TimelineTester::Reflect(TypeBuilder<TimelineTester>& type) {
    type.Field("m_playables", &TimelineTester::m_playables)
        .Operation("Next", &TimelineTester::Next)
        .Operation("Previous", &TimelineTester::Previous)
        .Operation("SetAuto", &TimelineTester::SetAuto);
}

void TimelineTester::Play(std::shared_ptr<Timeline> playable) {
    m_playable = std::move(playable);
    m_director->SetTimeline(m_playable);
    m_director->SetEnabled(false);
    m_director->SetEnabled(true);
}

void TimelineTester::Next() { Play(ExtensionMethods::CircularNext(m_playables, m_playable)); }

void TimelineTester::Previous() { Play(ExtensionMethods::CircularPrev(m_playables, m_playable)); }

void TimelineTester::SetAuto(bool isAuto) {
    if (isAuto && !m_isAuto) {
        StartRoutine(RunAutomatically());
    }
    m_isAuto = isAuto;
}

void TimelineTester::OnCreate() {
    m_director = GetComponentInChildren<TimelineDirector>();
    Play(m_playables.at(0));
}

Routine TimelineTester::RunAutomatically() {
    do {
        Next();
        co_await Seconds(m_director->Duration());
    } while (m_isAuto);
}

}  // namespace Orvin
