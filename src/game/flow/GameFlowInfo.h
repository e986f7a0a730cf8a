#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/flow/GameFlowId.h"
#include "services/audio/AudioEvent.h"
#include "services/events/ActionEvent.h"

namespace Marlo::GameFlow {

/// What a flow shows; the notes say what its value holds.
enum class GameFlowType {
    Unknown = 0,
    Cinema = 1,                    ///< A cinema key.
    Panoramic = 2,                 ///< A memory scene's key.
    Quote = 3,                     ///< A text key.
    GameFlow = 4,                  ///< Nothing: it passes as soon as it is current.
    ChapterTitle = 5,              ///< A `Chapter` name.
    NPC_Click = 10,                ///< An NPC key.
    Puzzle = 20,                   ///< A puzzle key.
    Transfer = 25,                 ///< A transfer key.
    Transfer_EnterPanoramic = 26,  ///< The key of the scene to walk into.
};
REFLECT_ENUM(GameFlowType, Unknown, Cinema, Panoramic, Quote, GameFlow, ChapterTitle, NPC_Click, Puzzle, Transfer,
             Transfer_EnterPanoramic)

enum class GameFlowState { Running, Lock, Completed };

/// An event that is raised when its flow is passed.
struct GameFlowResult {
    ActionEvent Action;
    bool IsTriggerInStart = true;  ///< Continue raises it again.

    static void Reflect(TypeBuilder<GameFlowResult>& type);
};

/// One thing that the player meets. All flows of a step are in play together.
struct GameFlowInfo {
    GameFlow::GameFlowId GameFlowId;
    std::vector<int> UnlockIds;  ///< Flows of the same step that must be passed first.
    std::vector<int> RelockIds;  ///< Leaving one of these takes this flow out of play.
    GameFlowType Type = GameFlowType::Unknown;
    std::string Value;
    bool IsAuto = false;      ///< It starts without the player.
    bool IsNecessary = true;  ///< The step waits for it.
    bool IsRecord = true;     ///< Passing it writes the save file.
    bool IsAnalytic = false;
    bool IsOverPass = false;    ///< Continue counts this puzzle as passed.
    bool IsTransition = false;  ///< It is entered and left by the two transitions below.
    std::string TransitionEnter;
    std::string TransitionExit;
    // Keys of notebook items.
    std::vector<std::string> Enter_Using;
    std::vector<std::string> Enter_Getting;
    std::vector<std::string> End_Getting;
    std::vector<GameFlowResult> Results;
    std::vector<AudioEvent> Audios;

    // Run-time state, reset whenever the chapter is loaded.
    bool IsTrigger = false;
    bool IsPreload = false;

    GameFlowInfo() = default;
    GameFlowInfo(Marlo::Chapter chapter, int step, int group) : GameFlowId(chapter, step, group) {}

    Marlo::Chapter Chapter() const { return GameFlowId.Chapter(); }
    int Step() const { return GameFlowId.Step(); }
    int Group() const { return GameFlowId.Group(); }

    /// Fires the audio events that listen for `name`.
    void TriggerAudioEvent(std::string_view name) const;

    static void Reflect(TypeBuilder<GameFlowInfo>& type);
};

/// One story.
class GameFlowSetting : public Asset {
public:
    std::vector<GameFlowInfo> Infos;

    std::vector<GameFlowInfo*> GetGameFlowInfo(Chapter chapter);

    static void Reflect(TypeBuilder<GameFlowSetting>& type);
};

}  // namespace Marlo::GameFlow
