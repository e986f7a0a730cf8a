/*
 * Reads the text of a tune into notes, keeping a running beat and carrying each length on to the
 * words that follow.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace Bake {

namespace {

constexpr float CONCERT_A = 440;
constexpr double BEAT_TOLERANCE = 0.01;

double PositiveNumber(std::string_view text) {
    double number = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    // The whole text must be used up. Empty or overflowing text leaves the number at 0, which is
    // refused too.
    if (end != text.data() + text.size() || !std::isfinite(number) || number <= 0) {
        throw std::runtime_error(fmt::format("\"{}\" is not a pitch or a length", text));
    }
    return number;
}

float ParsePitch(std::string_view text) {
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    if (text.size() < 2 || text.front() < 'A' || text.front() > 'G') {
        return static_cast<float>(PositiveNumber(text));
    }
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const double octave = PositiveNumber(text.substr(accidental == 0 ? 1 : 2));
    // A letter's place in SCALE is its semitone above C. For "F#4" this is 5 - 9 + 1 = -3, which
    // gives about 370 Hz.
    const int fromA = static_cast<int>(SCALE.find(text.front())) - static_cast<int>(SCALE.find('A')) + accidental;
    return static_cast<float>(CONCERT_A * std::exp2(octave - 4 + fromA / 12.0));
}

}  // namespace

std::vector<Note> ParseNotes(const std::string& text, int beatsPerBar) {
    std::vector<Note> notes;
    double beat = 0;
    double length = 1;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Takes the distance to the nearest bar, early or late: twelve notes of 0.333 end at
            // 3.996, which passes for 4.
            if (std::abs(std::remainder(beat, beatsPerBar)) > BEAT_TOLERANCE) {
                throw std::runtime_error(fmt::format("the bar line at beat {:g} is not on a bar", beat));
            }
            continue;
        }
        const size_t colon = word.find(':');
        if (colon != std::string::npos) {
            length = PositiveNumber(word.substr(colon + 1));
        }
        std::istringstream pitches(word.substr(0, colon));
        // A rest adds no note, but the beat still moves on below. In "D4:2 F#4+A4:1 -" the pair
        // starts at beat 2 and the rest lasts from 3 to 4.
        for (std::string pitch; std::getline(pitches, pitch, '+') && pitch != "-";) {
            notes.push_back({beat, length, ParsePitch(pitch)});
        }
        beat += length;
    }
    return notes;
}

}  // namespace Bake
