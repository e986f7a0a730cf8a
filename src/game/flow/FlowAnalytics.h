#pragma once

#include <map>
#include <string>

#include "game/flow/GameFlowId.h"

namespace Marlo::GameFlow {

/// Reports, once, how long a chapter took. The time is carried across runs in the save file.
class ChapterSpentAnalytics {
public:
    /// The saved time of a chapter that has been reported.
    static constexpr float COMPLETE = -1;

    Chapter RecordingChapter = Chapter::Unknown;
    float StartTime = 0;
    float PreviousPlayTime = 0;

    /// Goes on timing a chapter that was left half way.
    void Init(Chapter chapter);
    /// A chapter's first step starts its clock.
    void OnFlowChanged(GameFlowId id);
    void OnChapterEnd(Chapter chapter);
    /// Saves the time so far, and stops the clock until the next `Init`.
    void OnGameQuit();
};

/// Reports how long a puzzle or an NPC was available before the player took it up.
class TriggerFlowTimeAnalytic {
public:
    void Register(const std::string& flowKey);
    /// Does nothing for a key that is not registered.
    void Send(const std::string& flowKey);

private:
    std::map<std::string, float> m_enterFlowMap;
};

}  // namespace Marlo::GameFlow
