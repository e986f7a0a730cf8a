#pragma once

#include "engine/animation/TimelineDirector.h"
#include "framework/Orvin.h"

namespace Orvin {

/// Steps through a list of timelines on the director on or below its object. The list must not be empty.
class TimelineTester : public Component {
public:
    const std::shared_ptr<Timeline>& Playable() const { return m_playable; }
    const std::vector<std::shared_ptr<Timeline>>& Playables() const { return m_playables; }

    void Play(std::shared_ptr<Timeline> playable);
    void Next();
    void Previous();

    /// While it is on, each timeline is followed by the next.
    bool IsAuto() const { return m_isAuto; }
    void SetAuto(bool isAuto);

    static void Reflect(TypeBuilder<TimelineTester>& type);

protected:
    void OnCreate() override;

private:
    Routine RunAutomatically();

    std::vector<std::shared_ptr<Timeline>> m_playables;
    Ref<TimelineDirector> m_director;
    std::shared_ptr<Timeline> m_playable;
    bool m_isAuto = false;
};

}  // namespace Orvin
