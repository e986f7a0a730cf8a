// What `marlo-bake check` asks of the audio table.

#include <set>

#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IntroLoopAudio.h"
#include "services/audio/PraxAudioSetting.h"

namespace Marlo {
namespace {

/// Bars are written by hand, so they go stale when a piece changes its tempo or its length.
bool DoBarsFit(const std::vector<int>& bars, const IntroLoopAudio& music) {
    // The loop start is given in seconds but bars in samples, so it is converted: 2 seconds at
    // 48000 samples a second is 96000, which must then be among the bars.
    const std::int64_t loopStart = std::llround(music.introBoundary * music.audioClip->SampleRate());
    // Looks for a neighbour that is not greater, so equal bars fail as well: 100, 200, 200 is
    // refused.
    const bool isAscending = std::ranges::adjacent_find(bars, std::greater_equal()) == bars.end();
    const bool loopsOnBar = loopStart == 0 || std::ranges::count(bars, loopStart) > 0;
    // The order of the tests matters little, but the list must not be empty, or front and back
    // would be undefined; ProblemOf sees to that. A last bar right at the end of the clip still
    // fits.
    return isAscending && loopsOnBar && bars.front() > 0 && bars.back() <= music.audioClip->SampleCount();
}

/// Empty when the entry is sound.
std::string_view ProblemOf(const AudioData& data) {
    if (!data.IsLoopMusic) {
        // An entry without clips is fine if it has a vibration, since a one-shot then plays the
        // haptics alone.
        return data.Clips.empty() && data.Vibration == VibrationType::Unknown ? "has nothing to play" : "";
    }
    if (!data.IntroAudio()) {
        return "is music without IntroAudios";
    }
    return data.Bars.empty() || DoBarsFit(data.Bars, *data.IntroAudio()) ? "" : "has Bars that do not fit its music";
}

void CheckAudioTable(ContentCheck& check) {
    const auto setting = Resources::Load<PraxAudioSetting>("Settings/AudioSetting");
    if (!setting) {
        check.Report("Settings/AudioSetting.json", "it is missing");
        return;
    }
    // Music and sounds share one dictionary at run time, so their keys must differ from each other
    // too. Only one voice language is loaded at a time, so the same key may stand in all three.
    const std::vector<std::vector<const AudioGroup*>> groupsSharingKeys{
        {&setting->Music, &setting->Sound}, {&setting->Voice_EN}, {&setting->Voice_JP}, {&setting->Voice_ZH}};
    for (const std::vector<const AudioGroup*>& groups : groupsSharingKeys) {
        std::set<std::string> keys;
        for (const AudioGroup* group : groups) {
            for (const AudioData& data : group->Datas) {
                const std::string_view problem = keys.insert(data.Key).second ? ProblemOf(data) : "is listed twice";
                if (!problem.empty()) {
                    check.Report("Settings/AudioSetting.json", fmt::format("\"{}\" {}", data.Key, problem));
                }
            }
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckAudioTable);

}  // namespace Marlo
