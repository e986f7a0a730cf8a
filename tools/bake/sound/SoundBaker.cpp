/*
 * Turns sound recipes in JSON into bake jobs. Plan reads the shared instruments afresh on each
 * call, merges them into the tracks of each recipe, and checks the result through ReadRecipe and
 * ReadTrack. PlanClip then picks the format and queues a job that synthesizes the clip only when
 * it runs. Mistakes in a recipe's members therefore surface while planning, before any sound is
 * made.
 */
#include "bake/sound/SoundBaker.h"

#include <fmt/format.h>

#include "bake/CopyBaker.h"
#include "bake/JsonSource.h"
#include "bake/sound/SoundFile.h"

namespace Bake {

namespace {

// Neither suffix is an ending of the other, so a file name matches one of them at most.
constexpr std::string_view RECIPE_SUFFIX = ".sound.json";
constexpr std::string_view BANK_SUFFIX = ".sounds.json";
constexpr std::string_view INSTRUMENTS_FILE = "Style/Instruments.json";

/// Copies into each track the fields of the instrument that it names, where it has none of its own.
Json WithInstruments(Json recipe, const Json& instruments) {
    for (Json& track : recipe.at("Tracks")) {
        if (!track.contains("Instrument")) {
            continue;
        }
        const std::string name = track["Instrument"];
        if (!instruments.contains(name)) {
            throw std::runtime_error(fmt::format("{} has no \"{}\"", INSTRUMENTS_FILE, name));
        }
        // The update comes second so that the track's own members win. An instrument with Attack
        // 0.1 and Decay 1, under a track with Attack 0.5, gives Attack 0.5 and Decay 1. Members
        // are replaced whole: a track's own Partials are not mixed with the instrument's.
        Json merged = instruments[name];
        merged.update(track);
        track = std::move(merged);
    }
    return recipe;
}

Track ReadTrack(const Json& json, int beatsPerBar) {
    // Instrument is listed though nothing here reads it, because merging leaves it in the track.
    ExpectMembers(json, {"Instrument", "Partials", "Noise", "Focus", "Attack", "Decay", "Release", "Glide", "Vibrato",
                         "Tremolo", "Volume", "Pan", "Scatter", "Spread", "Notes"});
    Track track;
    Instrument& instrument = track.instrument;
    ReadMember(json, "Partials", instrument.partials);
    ReadMember(json, "Noise", instrument.noise);
    ReadMember(json, "Focus", instrument.focus);
    ReadMember(json, "Attack", instrument.attack);
    ReadMember(json, "Decay", instrument.decay);
    ReadMember(json, "Release", instrument.release);
    ReadMember(json, "Glide", instrument.glide);
    ReadMember(json, "Vibrato", instrument.vibrato);
    ReadMember(json, "Tremolo", instrument.tremolo);
    ReadMember(json, "Volume", track.volume);
    ReadMember(json, "Pan", track.pan);
    ReadMember(json, "Scatter", track.scatter);
    ReadMember(json, "Spread", track.spread);
    // The synthesizer divides by all three. Decay may be 0, which stands for a note that does not
    // decay.
    if (std::min({instrument.attack, instrument.release, instrument.focus}) <= 0) {
        throw std::runtime_error("Attack, Release and Focus must be above 0");
    }
    const Json& notes = json.at("Notes");
    // Notes may be one string or a list of them. Joining with spaces makes ["a", "b"] the same as
    // "a b", so long parts can be split over lines.
    const auto lines = notes.is_array() ? notes.get<std::vector<std::string>>() : std::vector{notes.get<std::string>()};
    track.notes = ParseNotes(fmt::format("{}", fmt::join(lines, " ")), beatsPerBar);
    return track;
}

Recipe ReadRecipe(const Json& json) {
    ExpectMembers(json, {"Tempo", "BeatsPerBar", "IntroBeats", "LoopBeats", "Reverb", "Peak", "Tracks"});
    Recipe recipe;
    ReadMember(json, "Tempo", recipe.tempo);
    ReadMember(json, "BeatsPerBar", recipe.beatsPerBar);
    ReadMember(json, "IntroBeats", recipe.introBeats);
    ReadMember(json, "LoopBeats", recipe.loopBeats);
    ReadMember(json, "Reverb", recipe.reverb);
    ReadMember(json, "Peak", recipe.peak);
    // SampleAt divides by the tempo, and a peak above 1 would overflow 16-bit samples. LoopBeats
    // needs no check, since 0 or less means that the clip plays once.
    if (recipe.tempo <= 0 || recipe.beatsPerBar <= 0 || recipe.introBeats < 0 || recipe.peak <= 0 || recipe.peak > 1) {
        throw std::runtime_error("Tempo, BeatsPerBar, IntroBeats or Peak is out of range");
    }
    for (const Json& track : json.at("Tracks")) {
        recipe.tracks.push_back(ReadTrack(track, recipe.beatsPerBar));
    }
    return recipe;
}

/// The asset that the music player takes: the clip, and where its loop starts.
Job PlanIntroLoop(const std::string& clip, const Recipe& recipe) {
    // The boundary is in seconds but goes through SampleAt, so it falls on the very sample where
    // PlayLoop ends the intro. At tempo 120, 8 intro beats are 176400 samples, or 4 seconds.
    const Json asset = {{"type", "IntroLoopAudio"},
                        {"audioClip", clip},
                        {"introBoundary", static_cast<double>(SampleAt(recipe, recipe.introBeats)) / SAMPLE_RATE}};
    return CopyJob(clip + "Loop.json", asset.dump(2));
}

void PlanClip(const std::string& clip, const Json& json, std::vector<Job>& jobs) {
    const Recipe recipe = ReadRecipe(json);
    const bool isLoop = recipe.loopBeats > 0;
    const std::string output = clip + (isLoop ? ".flac" : ".wav");
    const auto save = isLoop ? SaveFlac : SaveWav;
    // The job holds the recipe with its instruments merged in, so editing an instrument changes
    // the text of the jobs that use it. The lambda copies what it needs, as it outlives this call.
    jobs.push_back({{output}, json.dump(), [=](const Path& folder) { save(Synthesize(recipe), folder / output); }});
    if (isLoop && recipe.introBeats > 0) {
        jobs.push_back(PlanIntroLoop(clip, recipe));
    }
}

}  // namespace

SoundBaker::SoundBaker(const Path& contentFolder) : m_instruments(contentFolder / INSTRUMENTS_FILE) {}

bool SoundBaker::Accepts(const Source& source) const {
    return source.name.ends_with(RECIPE_SUFFIX) || source.name.ends_with(BANK_SUFFIX);
}

std::vector<Job> SoundBaker::Plan(const Source& source) const {
    Json instruments = Json::object();
    try {
        // Without the file the instruments stay empty, which fails only the recipes that name one.
        if (std::filesystem::exists(m_instruments)) {
            instruments = ReadJson(m_instruments);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", INSTRUMENTS_FILE, error.what()));
    }

    const Json json = ReadJson(source.file);
    std::vector<Job> jobs;
    if (source.name.ends_with(RECIPE_SUFFIX)) {
        PlanClip(source.Stem(RECIPE_SUFFIX), WithInstruments(json, instruments), jobs);
        return jobs;
    }
    for (const auto& [name, recipe] : json.items()) {
        try {
            PlanClip(source.Stem(BANK_SUFFIX) + "/" + name, WithInstruments(recipe, instruments), jobs);
        } catch (const std::exception& error) {
            // A bank holds many recipes, so the error says which one failed. One failure drops the
            // jobs of the whole bank.
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
    return jobs;
}

}  // namespace Bake
