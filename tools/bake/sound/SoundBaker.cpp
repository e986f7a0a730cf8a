#include "bake/sound/SoundBaker.h"

#include <fmt/format.h>

#include "bake/Encoder.h"
#include "bake/JsonSource.h"
#include "bake/sound/Synthesizer.h"

namespace Bake {

namespace {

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
        Json merged = instruments[name];
        merged.update(track);
        track = std::move(merged);
    }
    return recipe;
}

Track ReadTrack(const Json& json, int beatsPerBar) {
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
    if (std::min({instrument.attack, instrument.release, instrument.focus}) <= 0) {
        throw std::runtime_error("Attack, Release and Focus must be above 0");
    }
    const Json& notes = json.at("Notes");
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
    if (recipe.tempo <= 0 || recipe.beatsPerBar <= 0 || recipe.introBeats < 0 || recipe.peak <= 0 || recipe.peak > 1) {
        throw std::runtime_error("Tempo, BeatsPerBar, IntroBeats or Peak is out of range");
    }
    for (const Json& track : json.at("Tracks")) {
        recipe.tracks.push_back(ReadTrack(track, recipe.beatsPerBar));
    }
    return recipe;
}

Job PlanClip(const std::string& clip, const Json& json) {
    const Recipe recipe = ReadRecipe(json);
    const bool isLoop = recipe.loopBeats > 0;
    const std::string output = clip + (isLoop ? ".flac" : ".ogg");
    return {{output}, json.dump(), [=](const Path& folder) {
                const Sound sound = Synthesize(recipe);
                Encoder encoder({"-f", "f32le", "-ar", std::to_string(SAMPLE_RATE), "-ac", "2", "-i", "-",
                                 isLoop ? "-sample_fmt" : "-c:a", isLoop ? "s16" : "libvorbis",
                                 "file:" + (folder / output).string()});
                encoder.Write(std::as_bytes(std::span(sound)));
                encoder.Finish();
            }};
}

}  // namespace

SoundBaker::SoundBaker(const Path& contentFolder) : m_instruments(contentFolder / INSTRUMENTS_FILE) {}

bool SoundBaker::Accepts(const Source& source) const {
    return source.name.ends_with(RECIPE_SUFFIX) || source.name.ends_with(BANK_SUFFIX);
}

std::vector<Job> SoundBaker::Plan(const Source& source) const {
    Json instruments = Json::object();
    try {
        if (std::filesystem::exists(m_instruments)) {
            instruments = ReadJson(m_instruments);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", INSTRUMENTS_FILE, error.what()));
    }

    const Json json = ReadJson(source.file);
    if (source.name.ends_with(RECIPE_SUFFIX)) {
        return {PlanClip(source.Stem(RECIPE_SUFFIX), WithInstruments(json, instruments))};
    }
    std::vector<Job> jobs;
    for (const auto& [name, recipe] : json.items()) {
        try {
            jobs.push_back(PlanClip(source.Stem(BANK_SUFFIX) + "/" + name, WithInstruments(recipe, instruments)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
    return jobs;
}

}  // namespace Bake
