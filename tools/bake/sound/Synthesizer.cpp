/*
 * Renders a recipe to stereo samples by adding up decaying sine partials and filtered noise.
 * Synthesize chooses PlayOnce or PlayLoop, and scales the result to the recipe's peak. Both let a
 * fresh Performance turn notes into strokes, mix these into one buffer and add reverb to the
 * whole. Pitch and loudness are worked out once per block of samples, while the oscillators and
 * the noise filter carry their state from block to block.
 */
#include "bake/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "bake/sound/Reverb.h"

namespace Bake {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr size_t BLOCK = 32;            ///< Samples for which a note's pitch holds still.
constexpr float HIGHEST_PITCH = 15000;  ///< Hz.
constexpr float GRAIN_SECONDS = 0.04f;
constexpr float SOFTEST_NOTE = 0.82f;  ///< Notes vary between this and full strength, as a player's would.
constexpr float SOFTEST_GRAIN = 0.25f;
constexpr size_t INTRO_BLEND = SAMPLE_RATE / 4;
constexpr float INAUDIBLE = 0.002f;  ///< Of the peak.
constexpr size_t FADE_OUT = SAMPLE_RATE / 200;

/// One note or grain as it is played.
struct Stroke {
    // In samples from the start of the performance, not of the recipe.
    size_t start;
    // How long the note is held. The release sounds after it.
    float seconds;
    float pitch;
    float gain;
};

/// A state-variable band-pass filter over white noise, about equally loud at any pitch and focus.
class NoiseBand {
public:
    // Can be called between samples, as it leaves the filter's state alone. The pitch is capped
    // because the tangent runs off to infinity at half the sample rate. Noise through the band
    // grows with its width and resonance, as the root of step over damping, so the level is the
    // inverse of that.
    void Tune(float pitch, float focus) {
        m_step = std::tan(PI * std::min(pitch, HIGHEST_PITCH) / SAMPLE_RATE);
        m_damping = 1 / focus;
        m_level = std::sqrt(m_damping / m_step);
    }

    // Solves the filter's feedback for this sample directly instead of using the last sample's
    // output, which keeps it stable at high pitches. The band must be found before either state
    // moves on, since both updates build on it.
    float Next(float white) {
        const float band = (m_band + m_step * (white - m_low)) / (1 + m_step * (m_step + m_damping));
        m_low += 2 * m_step * band;
        m_band = 2 * band - m_band;
        // A band-pass alone leaves a thin hiss far above the pitch.
        m_softened += std::min(1.0f, 4 * m_step) * (band - m_softened);
        return m_softened * m_level;
    }

private:
    float m_step = 0;
    float m_damping = 1;
    float m_level = 0;
    float m_band = 0;
    float m_low = 0;
    float m_softened = 0;
};

// An S-curve that is flat at both ends: 0.25 gives 0.156 and 0.5 gives 0.5. Callers rely on the
// clamp, passing times far outside the attack or release.
float Ease(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    return amount * amount * (3 - 2 * amount);
}

// Vibrato holds a rate in Hz and a depth in semitones. Glide points are spread evenly over the
// held time, and the last one lasts through the release. With a glide of 0, 12, 0, a quarter of
// the way in gives 6 semitones, and halfway gives 12, which doubles the pitch.
float PitchAt(const Instrument& instrument, const Stroke& stroke, float time) {
    float semitones = instrument.vibrato[1] * std::sin(2 * PI * instrument.vibrato[0] * time);
    if (!instrument.glide.empty()) {
        const size_t last = instrument.glide.size() - 1;
        const float place = std::min(time / stroke.seconds, 1.0f) * last;
        const auto before = static_cast<size_t>(place);
        semitones += std::lerp(instrument.glide[before], instrument.glide[std::min(before + 1, last)], place - before);
    }
    return stroke.pitch * std::exp2(semitones / 12);
}

// The factors multiply, so a note shorter than its attack never reaches full strength. The release
// term is 1 until the held time is over, then eases to 0. A tremolo depth of 0.4 swings between 1
// and 0.6.
float LoudnessAt(const Instrument& instrument, const Stroke& stroke, float time) {
    const float attack = Ease(time / instrument.attack);
    const float release = Ease(1 - (time - stroke.seconds) / instrument.release);
    const float decay = instrument.decay > 0 ? std::exp(-time / instrument.decay) : 1;
    const float tremolo = 1 - instrument.tremolo[1] * (1 - std::cos(2 * PI * instrument.tremolo[0] * time)) / 2;
    return stroke.gain * attack * release * decay * tremolo;
}

/// Collects notes into one stretch of sound.
class Performance {
public:
    /// Plays the notes that start from beat `from` up to beat `to`; the sound starts at `from`.
    Sound Play(const Recipe& recipe, double from, double to) {
        for (const Track& track : recipe.tracks) {
            for (const Note& note : track.notes) {
                // The end is excluded, so a note on the border between intro and loop is played in
                // just one of them.
                if (note.start >= from && note.start < to) {
                    const size_t start = SampleAt(recipe, note.start) - SampleAt(recipe, from);
                    PlayNote(track,
                             {start, static_cast<float>(note.length * 60 / recipe.tempo), note.pitch, track.volume});
                }
            }
        }
        // Comes after all the notes, as it lengthens the mix by one tail for them all.
        AddReverb(m_sound, recipe.reverb);
        return std::move(m_sound);
    }

private:
    float Between(float low, float high) { return low + (high - low) * m_random() / std::minstd_rand::max(); }

    void PlayNote(const Track& track, Stroke note) {
        if (track.scatter == 0) {
            note.gain *= Between(SOFTEST_NOTE, 1);
            PlayStroke(track, note);
        }
        // Scattered notes become short grains at random moments within the note, each up to
        // `spread` semitones off its pitch. Items in braces are evaluated from left to right,
        // which fixes the order of the random draws.
        for (int grain = 0; grain < track.scatter; ++grain) {
            PlayStroke(track, {note.start + static_cast<size_t>(Between(0, note.seconds) * SAMPLE_RATE), GRAIN_SECONDS,
                               note.pitch * std::exp2(Between(-track.spread, track.spread) / 12),
                               note.gain * Between(SOFTEST_GRAIN, 1)});
        }
    }

    void PlayStroke(const Track& track, const Stroke& stroke) {
        const Instrument& instrument = track.instrument;
        const auto length = static_cast<size_t>((stroke.seconds + instrument.release) * SAMPLE_RATE);
        // The last block may run past the length, hence the spare one. Earlier strokes may reach
        // further, so the sound never shrinks here.
        m_sound.resize(std::max(m_sound.size(), stroke.start + length + BLOCK));
        // Constant power: pan 0 gives each side 0.707, and -1 puts everything on the left.
        const float left = std::cos((track.pan + 1) * PI / 4);
        const float right = std::sin((track.pan + 1) * PI / 4);
        // A phasor of 1 has no imaginary part, so each partial starts from zero without a click.
        std::vector<std::complex<double>> phasors(instrument.partials.size(), 1);
        NoiseBand noise;
        for (size_t at = 0; at < length; at += BLOCK) {
            const float time = static_cast<float>(at) / SAMPLE_RATE;
            const float pitch = PitchAt(instrument, stroke, time);
            std::array<float, BLOCK> block = NextPartials(instrument, phasors, pitch, time);
            if (instrument.noise > 0) {
                noise.Tune(pitch, instrument.focus);
                for (float& sample : block) {
                    sample += instrument.noise * noise.Next(Between(-1, 1));
                }
            }
            const float loudness = LoudnessAt(instrument, stroke, time);
            // Gliding to the next block's loudness avoids a step at every block's edge.
            const float nextLoudness = LoudnessAt(instrument, stroke, time + static_cast<float>(BLOCK) / SAMPLE_RATE);
            for (size_t index = 0; index < BLOCK; ++index) {
                const float sample = block[index] * (loudness + (nextLoudness - loudness) * index / BLOCK);
                m_sound[stroke.start + at + index].left += sample * left;
                m_sound[stroke.start + at + index].right += sample * right;
            }
        }
    }

    // Each partial is a unit phasor turned by a fixed angle per sample, so it costs one sine and
    // cosine per block. Its phase carries over, which keeps the wave unbroken when the pitch
    // changes. Higher partials fade sooner: with a decay of 1 second, the third multiple loses an
    // extra exp(-t). Those too high for the sample rate are muted, yet keep turning.
    static std::array<float, BLOCK> NextPartials(const Instrument& instrument,
                                                 std::vector<std::complex<double>>& phasors, float pitch, float time) {
        std::array<float, BLOCK> block{};
        for (size_t index = 0; index < phasors.size(); ++index) {
            const auto [multiple, gain] = instrument.partials[index];
            const float dulling = instrument.decay > 0 ? std::max(0.0f, multiple - 1) / (2 * instrument.decay) : 0;
            const float level = pitch * multiple < HIGHEST_PITCH ? gain * std::exp(-time * dulling) : 0;
            const std::complex<double> turn = std::polar(1.0, 2.0 * PI * pitch * multiple / SAMPLE_RATE);
            for (float& sample : block) {
                sample += level * static_cast<float>(phasors[index].imag());
                phasors[index] *= turn;
            }
        }
        return block;
    }

    Sound m_sound;
    // Default seeding gives every performance the same sequence, so a recipe always bakes to the
    // same sound.
    std::minstd_rand m_random;
};

float Magnitude(StereoSample sample) { return std::max(std::abs(sample.left), std::abs(sample.right)); }

float PeakOf(const Sound& sound) { return sound.empty() ? 0 : Magnitude(std::ranges::max(sound, {}, Magnitude)); }

StereoSample Blend(StereoSample from, StereoSample to, float amount) {
    return {std::lerp(from.left, to.left, amount), std::lerp(from.right, to.right, amount)};
}

Sound PlayOnce(const Recipe& recipe) {
    Sound sound = Performance().Play(recipe, 0, HUGE_VAL);
    // With a peak of 0.5, the tail is cut back to the last sample of at least 0.001. In pure
    // silence nothing is below the threshold, and Synthesize rejects it later.
    const float threshold = PeakOf(sound) * INAUDIBLE;
    while (!sound.empty() && Magnitude(sound.back()) < threshold) {
        sound.pop_back();
    }
    for (size_t fromEnd = 0; fromEnd < std::min(FADE_OUT, sound.size()); ++fromEnd) {
        StereoSample& sample = sound[sound.size() - 1 - fromEnd];
        sample = Blend({}, sample, static_cast<float>(fromEnd) / FADE_OUT);
    }
    return sound;
}

Sound PlayLoop(const Recipe& recipe) {
    const double endBeat = recipe.introBeats + recipe.loopBeats;
    const size_t introLength = SampleAt(recipe, recipe.introBeats);
    Sound loop(SampleAt(recipe, endBeat) - introLength);
    for (size_t time = 0; const StereoSample& sample : Performance().Play(recipe, recipe.introBeats, endBeat)) {
        // With a loop of 88200 samples, sample 90000 is added to sample 1800. A tail longer than
        // the loop goes round several times.
        StereoSample& folded = loop[time++ % loop.size()];
        folded = {folded.left + sample.left, folded.right + sample.right};
    }

    // The loop's start expects the loop's end before it, so the intro turns into that just in time.
    Sound sound = Performance().Play(recipe, 0, recipe.introBeats);
    // Cuts off what rings past the intro, as the loop has to begin exactly here.
    sound.resize(introLength);
    const size_t blend = std::min({INTRO_BLEND, introLength, loop.size()});
    for (size_t fromEnd = 1; fromEnd <= blend; ++fromEnd) {
        StereoSample& sample = sound[introLength - fromEnd];
        // The intro's final sample is almost wholly the loop's final one, and the blend's first
        // sample is purely the intro.
        sample = Blend(loop[loop.size() - fromEnd], sample, Ease(static_cast<float>(fromEnd) / blend));
    }
    sound.insert(sound.end(), loop.begin(), loop.end());
    return sound;
}

}  // namespace

size_t SampleAt(const Recipe& recipe, double beat) {
    // Rounds from beat 0 each time, so errors do not add up from note to note. At tempo 120, beat
    // 1 is sample 22050.
    return static_cast<size_t>(std::llround(beat * 60 / recipe.tempo * SAMPLE_RATE));
}

Sound Synthesize(const Recipe& recipe) {
    Sound sound = recipe.loopBeats > 0 ? PlayLoop(recipe) : PlayOnce(recipe);
    const float peak = PeakOf(sound);
    // Silence has a peak of 0, by which the scaling below would divide.
    if (!std::isnormal(peak)) {
        throw std::runtime_error("the recipe makes no sound");
    }
    for (StereoSample& sample : sound) {
        sample = Blend({}, sample, recipe.peak / peak);
    }
    return sound;
}

}  // namespace Bake
