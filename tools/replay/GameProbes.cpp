// Readings of the story, the room and the cinema; docs/replay.md lists them.

#include <fmt/ranges.h>

#include <map>

#include "Probes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/video/VideoPlayer.h"
#include "game/Main.h"
#include "game/npc/NPCManager.h"
#include "game/world/PanoramicManager.h"
#include "game/world/street/StreetNPC.h"
#include "puzzles/framework/PuzzleManager.h"
#include "recognition/TrainedModelLoader.h"
#include "services/audio/AmbientManager.h"
#include "services/audio/BGMManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/camera/CameraController.h"
#include "services/input/InputManager.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/overlays/BlurMask.h"

namespace Replay {
namespace {

using namespace Marlo;

/// A probe that reads nothing until the game has started, so that it never makes a manager by asking for it.
ProbeRegistration GameProbe(std::string name, std::size_t argumentCount, std::function<Reading(ProbeArguments)> read) {
    // IsStarted is asked at each read, not here, because the probes are registered while static
    // objects are made, before the game can have started. The lambda copies `read`, as the
    // parameter is gone once this function returns. Until the start the answer is none, which
    // differs from an empty text.
    const auto readOnceStarted = [read](ProbeArguments arguments) {
        return Main::IsStarted() ? read(arguments) : Reading();
    };
    // The constructor puts the probe into the registry. The returned object holds no data.
    return ProbeRegistration({std::move(name), argumentCount, readOnceStarted});
}

// Reads 0 while the game is not playing or its flows are locked, even if there is a current flow
// id. A wait for one id is therefore not met before the lock is lifted.
Reading ReadFlow(ProbeArguments) {
    const Main& game = *Main::I();
    return ReadingOf(game.IsPlaying() && !game.Flows().IsLock ? game.GetCurrentFlowId().Id : 0);
}

// The argument names the FlowMode whose branch is read. This asks DeviceCacher, so it can differ
// from `flow`, which asks the running game.
Reading ReadSaved(ProbeArguments arguments) {
    const FlowData data = DeviceCacher::GetBranchData(ParseEnum<FlowMode>(arguments[0]).value()).GetFlowData(true);
    // The third part of the id is fixed at 0, so this equals a `flow` reading only where that one
    // has 0 there too.
    return ReadingOf(GameFlowId(data.Chapter, data.Step, 0).Id);
}

Reading ReadItem(ProbeArguments arguments) {
    const IngameUI* hud = UIManager::I()->Ingame;
    // Without a HUD or a notebook this reads "false" instead of none.
    return ReadingOf(hud && hud->Notebook() && hud->Notebook()->HasItem(arguments[0]));
}

/// What a player has gathered: the notebook's items in order, the pigments, and each puzzle that is past.
Reading ReadProgress(ProbeArguments) {
    const IngameUI* hud = UIManager::I()->Ingame;
    // `items` below is a reference, so the empty list needs a name and must live until the text is
    // formatted.
    const std::vector<std::string> none;
    const std::vector<std::string>& items = hud && hud->Notebook() ? hud->Notebook()->Items() : none;
    std::vector<std::string> puzzles;
    for (const auto& [key, state] : PuzzleManager::I()->States()) {
        // A puzzle in any other state is left out, so a missing key means only that the puzzle is
        // not past.
        if (state == PuzzleState::After || state == PuzzleState::Skip) {
            puzzles.push_back(fmt::format("{}={}", key, EnumName(state)));
        }
    }
    // An empty list leaves nothing after its label, so the labels stay in place. Items and puzzles
    // are each parted by ";".
    return fmt::format("items {} pigments {} puzzles {}", fmt::join(items, ";"),
                       ToJson(PigmentCacher::ToColorSwitch()).Dump(), fmt::join(puzzles, ";"));
}

Reading ReadAngle(ProbeArguments arguments) {
    const NPCHandler* npc = NPCManager::I().GetHandler(arguments[0]);
    // A character without a handler gives none, not an angle of 0, which would be a real reading.
    return npc ? ReadingOf(CameraController::I()->AngleTo(npc->LookAtPos())) : Reading();
}

Reading ReadNode(ProbeArguments arguments) {
    // A dynamic_cast of null gives null, so the one check below covers both a character without a
    // handler and one that is not a StreetNPC. One that has no Current gives none as well.
    const auto* npc = dynamic_cast<const StreetNPC*>(NPCManager::I().GetHandler(arguments[0]));
    return npc && npc->Current ? ReadingOf(npc->Current->UniqueId) : Reading();
}

// Keeps a value after each label of the on-screen line, as in "room - puzzle -".
std::string OrDash(std::string text) { return text.empty() ? "-" : text; }

/// One layer's alpha, and the shader of its image where that is not the plain one, as a blur is.
std::string DescribeView(std::string_view name, View& view) {
    const RawImage* image = view.RenderTarget();
    if (!image) {
        return fmt::format("{} -", name);
    }
    const std::shared_ptr<Material>& material = image->GetMaterial();
    // This compares pointers, so a separate material with the same shader as the default one still
    // gets its shader named.
    const bool isPlain = !material || material == Material::Default();
    // A plain image at half alpha gives "room 0.50". With another material, a space and the
    // shader's name follow.
    return fmt::format("{} {:.2f}{}{}", name, image->Alpha(), isPlain ? "" : " ",
                       isPlain ? "" : material->GetShader()->ShaderName());
}

/// The active cameras, by name, with how many have each name.
std::string Cameras() {
    // The map sorts by name, so the text does not depend on the order in which the cameras are
    // found.
    std::map<std::string, int> names;
    for (const Camera* camera : Scenes::FindComponents<Camera>()) {
        ++names[camera->Owner().Name()];
    }
    std::string text;
    for (const auto& [name, count] : names) {
        // Two cameras called A and one called B give "Ax2,Bx1".
        text += fmt::format("{}{}x{}", text.empty() ? "" : ",", name, count);
    }
    return text;
}

/// What is on the screen: the room, the puzzle, the cinema's clock while one plays, the notebook's state, each
/// layer's alpha (between 0 and 1 while a transition fades it) with its blur, and how many UI backdrops blur.
Reading ReadOnScreen(ProbeArguments) {
    const VideoPlayer* video = Scenes::FindComponent<VideoPlayer>();
    const IngameUI* hud = UIManager::I()->Ingame;
    // Null stands for both a missing HUD and a missing notebook, so the line below needs one check
    // for the two.
    const UI::NotebookManager* notebook = hud ? hud->Notebook().Get() : nullptr;
    ViewManager& views = *ViewManager::I();
    // The cinema's clock has one decimal, so 12.34 reads as 12.3. A player that exists but is not
    // playing reads as "-", the same as no player.
    return fmt::format("room {} puzzle {} cinema {} notebook {} | {} | {} | {} | {} | blur masks {} | cameras {}",
                       OrDash(PanoramicManager::I()->Current()), OrDash(PuzzleManager::I()->ActivatedPuzzleKey()),
                       video && video->IsPlaying() ? fmt::format("{:.1f}", video->Clock()) : "-",
                       notebook ? EnumName(notebook->State()) : "-", DescribeView("room", views.PanoramicView()),
                       DescribeView("puzzle", views.PuzzleView()), DescribeView("cinema", views.CinemaView()),
                       DescribeView("ui", views.UIView()), Scenes::FindComponents<UI::BlurMask>().size(), Cameras());
}

// The array exists for the effect of making it: each element registers its probe. The names must
// differ, since the registry keeps the first probe of a name and drops later ones. `chapter`,
// `passed-chapter` and `lock` print enum values as numbers, while `npc` and `puzzle-state` print
// names. `room` and `puzzle` pass on an empty key as empty text, where `on-screen` shows a dash.
const ProbeRegistration PROBES[] = {
    GameProbe("flow", 0, ReadFlow),
    GameProbe("chapter", 0,
              [](ProbeArguments) { return ReadingOf(static_cast<int>(Main::I()->GetCurrentFlowId().Chapter())); }),
    GameProbe("playing", 0, [](ProbeArguments) { return ReadingOf(Main::I()->IsPlaying()); }),
    GameProbe("saved", 1, ReadSaved),
    GameProbe("passed-chapter", 0,
              [](ProbeArguments) { return ReadingOf(static_cast<int>(DeviceCacher::DeviceData().PassChapter)); }),
    GameProbe("room", 0, [](ProbeArguments) { return PanoramicManager::I()->Current(); }),
    GameProbe("lock", 0, [](ProbeArguments) { return ReadingOf(static_cast<int>(InputManager::I()->LockType())); }),
    GameProbe("puzzle", 0, [](ProbeArguments) { return PuzzleManager::I()->ActivatedPuzzleKey(); }),
    GameProbe(
        "letter-model", 0,
        [](ProbeArguments) { return ReadingOf(ImageRecognition::TrainedModelLoader::CurrentModel() != nullptr); }),
    GameProbe("puzzle-state", 1, [](ProbeArguments key) { return EnumName(PuzzleManager::I()->GetState(key[0])); }),
    GameProbe("item", 1, ReadItem),
    GameProbe("progress", 0, ReadProgress),
    GameProbe("npc", 1, [](ProbeArguments key) { return EnumName(NPCManager::I().GetNPCState(key[0])); }),
    GameProbe("angle", 1, ReadAngle),
    GameProbe("node", 1, ReadNode),
    GameProbe("music", 0, [](ProbeArguments) { return BGMManager::I()->PlayingKey(); }),
    GameProbe("ambience", 0,
              [](ProbeArguments) { return fmt::format("{}", fmt::join(AmbientManager::I()->PlayingKeys(), ";")); }),
    GameProbe(
        "ambience-sounds", 0,
        [](ProbeArguments) { return fmt::format("{}", fmt::join(PraxAudioManager::I()->PlayingAmbience(), ";")); }),
    GameProbe("on-screen", 0, ReadOnScreen),
    GameProbe("video", 0, [](ProbeArguments) { return ReadingOf(Scenes::FindComponent<VideoPlayer>()->Clock()); }),
};

}  // namespace
}  // namespace Replay
