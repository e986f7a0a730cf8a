#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// How a note sounds. Times are in seconds.
struct Instrument {
    /// Sine waves, each {multiple of the pitch, gain}. When it decays, the higher ones die sooner.
    std::vector<std::array<float, 2>> partials;
    float noise = 0;  ///< The gain of noise filtered around the pitch.
    float focus = 1;  ///< That filter's Q: 0.5 is a hiss, 30 a whistle.
    float attack = 0.005f;
    float decay = 0;  ///< The time to fall to about a third; 0 holds the note.
    float release = 0.05f;
    std::vector<float> glide;        ///< Semitones, spread evenly over the note.
    std::array<float, 2> vibrato{};  ///< {Hz, semitones}
    std::array<float, 2> tremolo{};  ///< {Hz, depth from 0 to 1}
};

struct Note {
    double start = 0;  ///< Beats.
    double length = 0;
    float pitch = 0;  ///< Hz.
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float volume = 1;
    float pan = 0;     ///< From -1, left, to 1.
    int scatter = 0;   ///< When set, each note is this many short grains at random times within it.
    float spread = 0;  ///< How far a grain's pitch may stray, in semitones.
};

/// A sound effect, an ambience or a piece of music.
struct Recipe {
    std::vector<Track> tracks;
    double tempo = 60;  ///< At 60, a beat is a second.
    int beatsPerBar = 4;
    double introBeats = 0;
    double loopBeats = 0;  ///< 0 for a sound that plays once.
    float reverb = 0;
    float peak = 0.5f;  ///< The loudest sample is scaled to this.
};

/// Reads a note list such as "D4:2 F#4+A4 - | 440:0.5". Each word is pitches joined by "+", or "-" for a rest, and
/// after a colon its beats, which otherwise stay as they were. A pitch is a name or Hz. Throws for a word that it
/// cannot read, and for a bar line that does not fall on a bar.
std::vector<Note> ParseNotes(const std::string& text, int beatsPerBar);

}  // namespace Bake
