/*
 * Ties the story table's stored names to its fields, and answers two questions for the engine:
 * which flows belong to a chapter, and which audio events listen for a name. The engine gets
 * pointers into the table rather than copies, and it writes its run-time flags through them.
 */
#include "game/flow/GameFlowInfo.h"

namespace Marlo::GameFlow {

void GameFlowResult::Reflect(TypeBuilder<GameFlowResult>& type) {
    type.Field("Action", &GameFlowResult::Action).Field("IsTriggerInStart", &GameFlowResult::IsTriggerInStart);
}

void GameFlowInfo::TriggerAudioEvent(std::string_view name) const {
    for (const AudioEvent& audio : Audios) {
        if (audio.ListeningEvent == name) {
            audio.Trigger();
        }
    }
}

void GameFlowInfo::Reflect(TypeBuilder<GameFlowInfo>& type) {
    // IsTrigger and IsPreload are left out, as they are run-time state that LoadChapter resets.
    type.Field("GameFlowId", &GameFlowInfo::GameFlowId)
        .Field("UnlockIds", &GameFlowInfo::UnlockIds)
        .Field("RelockIds", &GameFlowInfo::RelockIds)
        .Field("Type", &GameFlowInfo::Type)
        .Field("Value", &GameFlowInfo::Value)
        .Field("IsAuto", &GameFlowInfo::IsAuto)
        .Field("IsNecessary", &GameFlowInfo::IsNecessary)
        .Field("IsRecord", &GameFlowInfo::IsRecord)
        .Field("IsAnalytic", &GameFlowInfo::IsAnalytic)
        .Field("IsOverPass", &GameFlowInfo::IsOverPass)
        .Field("IsTransition", &GameFlowInfo::IsTransition)
        .Field("TransitionEnter", &GameFlowInfo::TransitionEnter)
        .Field("TransitionExit", &GameFlowInfo::TransitionExit)
        .Field("Enter_Using", &GameFlowInfo::Enter_Using)
        .Field("Enter_Getting", &GameFlowInfo::Enter_Getting)
        .Field("End_Getting", &GameFlowInfo::End_Getting)
        .Field("Results", &GameFlowInfo::Results)
        .Field("Audios", &GameFlowInfo::Audios);
}

REGISTER_TYPE(GameFlowSetting, Asset);

std::vector<GameFlowInfo*> GameFlowSetting::GetGameFlowInfo(Chapter chapter) {
    std::vector<GameFlowInfo*> infos;
    for (GameFlowInfo& info : Infos) {
        if (info.Chapter() == chapter) {
            // Points into Infos, so the vector must not grow or be replaced while the engine holds
            // the result.
            infos.push_back(&info);
        }
    }
    return infos;
}

void GameFlowSetting::Reflect(TypeBuilder<GameFlowSetting>& type) { type.Field("Infos", &GameFlowSetting::Infos); }

}  // namespace Marlo::GameFlow
