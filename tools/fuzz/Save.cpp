// The save file, scrambled as the game writes it, and the records that the game reads from it at start.

#include "fuzz/Fuzzing.h"
#include "services/save/DeviceCacher.h"
#include "services/save/SaveStore.h"

namespace Fuzzing {

using namespace Marlo;
using namespace Marlo::Common;

std::vector<std::string> Seeds() {
    Restart();
    DeviceCacher::Init(true);
    DeviceCacher::SaveFlowData(FlowMode::Ingame, FlowData(Chapter::Ch2, 3));
    DeviceCacher::SaveLanguage("English");
    DeviceCacher::SavePigmentData(FlowMode::DLC, PigmentColor::Blue, true);
    SaveStore::Get().Flush();
    const std::string scrambled = Engine::Files::Read(SaveStore::File()).value();
    return {"\x01" + scrambled, "\x00" + SaveStore::Scramble(scrambled, SaveSetting::I().CodeWord)};
}

void Test(std::string_view bytes) {
    Restart();
    // The first byte chooses between bytes as they are, for the scrambling, and a document to scramble.
    const bool isPlain = !bytes.empty() && bytes.front() % 2 == 0;
    const std::string_view rest = bytes.empty() ? bytes : bytes.substr(1);
    Engine::Files::Replace(SaveStore::File(), isPlain ? SaveStore::Scramble(rest, SaveSetting::I().CodeWord) : rest);

    DeviceCacher::Init(true);
    for (const FlowMode mode : {FlowMode::Ingame, FlowMode::DLC}) {
        DeviceCacher::GetBranchData(mode).GetFlowData(true);
        DeviceCacher::GetChapter(mode);
        DeviceCacher::GetPigmentData(mode);
    }
    DeviceCacher::GameData();
    DeviceCacher::GameDataDLC();
    DeviceCacher::AnalyticData();
    DeviceCacher::DeviceData();
    DeviceCacher::Language();
    DeviceCacher::IsTutorial();
}

}  // namespace Fuzzing
