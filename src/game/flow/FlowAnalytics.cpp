/*
 * Measures how long chapters and flow entries take and sends the results as analytics in whole
 * seconds. A chapter's time is the saved part plus the time since `StartTime`; `OnGameQuit` saves
 * it, `Init` picks it up again and `OnChapterEnd` sends it. Flow entries are timed in memory only,
 * from `Register` to `Send`.
 */
#include "game/flow/FlowAnalytics.h"

#include <cmath>
#include <utility>

#include "platform/analytics/MarloAnalyticsManager.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::GameFlow {

namespace {

struct ChapterSpentData : IAnalyticData {
    int Chapter = 0;
    int SpentTimeInSecond = 0;

    std::string GetDataJson() const override {
        return Json(Json::Members{{"Chapter", Chapter}, {"SpentTimeInSecond", SpentTimeInSecond}}).Dump();
    }
};

struct TriggerFlowTimeData : IAnalyticData {
    std::string FlowKey;
    int TimeInSecond = 0;

    std::string GetDataJson() const override {
        return Json(Json::Members{{"FlowKey", FlowKey}, {"TimeInSecond", TimeInSecond}}).Dump();
    }
};

}  // namespace

void ChapterSpentAnalytics::Init(Chapter chapter) {
    const float saved = DeviceCacher::GetAnalyticChapterTime(chapter);
    // Neither 0 nor `COMPLETE`, which is -1, passes, so only a chapter with time already saved is
    // resumed.
    if (saved > 0) {
        RecordingChapter = chapter;
        PreviousPlayTime = saved;
        StartTime = Time::Now();
    }
}

void ChapterSpentAnalytics::OnFlowChanged(GameFlowId id) {
    if (id.Step() != FlowData::DEFAULT_STEP) {
        return;
    }
    // A chapter that has been reported is not timed again when it is replayed.
    if (DeviceCacher::GetAnalyticChapterTime(id.Chapter()) == COMPLETE) {
        RecordingChapter = Chapter::Unknown;
        return;
    }
    RecordingChapter = id.Chapter();
    StartTime = Time::Now();
    PreviousPlayTime = 0;
}

void ChapterSpentAnalytics::OnChapterEnd(Chapter chapter) {
    if (chapter != RecordingChapter) {
        Log::Info("Not recording");
        return;
    }
    ChapterSpentData data;
    data.Chapter = static_cast<int>(chapter);
    // Rounded up after adding: 90.2 seconds now and 30 from before give 121.
    data.SpentTimeInSecond = static_cast<int>(std::ceil(Time::Now() - StartTime + PreviousPlayTime));
    MarloAnalyticsManager::Send(MarloAnalyticsConstants::FLOW_ACTION, FlowActionConst::ChapterSpent, data);
    DeviceCacher::SaveAnalyticChapterTime(chapter, COMPLETE);
}

void ChapterSpentAnalytics::OnGameQuit() {
    const Chapter chapter = std::exchange(RecordingChapter, Chapter::Unknown);
    // `OnChapterEnd` leaves `RecordingChapter` set, so without the second test a quit would
    // overwrite `COMPLETE` and the chapter could be reported twice.
    if (chapter != Chapter::Unknown && DeviceCacher::GetAnalyticChapterTime(chapter) != COMPLETE) {
        DeviceCacher::SaveAnalyticChapterTime(chapter, PreviousPlayTime + std::ceil(Time::Now() - StartTime));
    }
}

// Registering a key again restarts its time.
void TriggerFlowTimeAnalytic::Register(const std::string& flowKey) { m_enterFlowMap[flowKey] = Time::Now(); }

void TriggerFlowTimeAnalytic::Send(const std::string& flowKey) {
    // Takes the entry out of the map, so a second `Send` for the key does nothing until it is
    // registered again.
    if (const auto entry = m_enterFlowMap.extract(flowKey)) {
        TriggerFlowTimeData data;
        data.FlowKey = flowKey;
        data.TimeInSecond = static_cast<int>(std::ceil(Time::Now() - entry.mapped()));
        MarloAnalyticsManager::Send(MarloAnalyticsConstants::FLOW_ACTION, FlowActionConst::EnterFlowTime, data);
    }
}

}  // namespace Marlo::GameFlow
