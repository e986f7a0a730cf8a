#include "bake/sound/Reverb.h"

#include <cmath>
#include <numeric>

namespace Bake {

namespace {

constexpr float TAIL_SECONDS = 2.6f;  ///< In which an echo falls by 60 dB.
constexpr float BRIGHTNESS = 0.45f;   ///< 1 would keep all the treble in the echoes.
/// In samples. Primes, so that the echoes never line up.
constexpr std::array<size_t, 8> DELAYS = {1031, 1327, 1597, 1949, 2311, 2687, 3109, 3571};

struct DelayLine {
    std::vector<float> samples;
    float feedback = 0;
    float dulled = 0;
};

}  // namespace

// A feedback delay network: every line feeds all the others through a reflection, which keeps the energy.
void AddReverb(Sound& sound, float amount) {
    if (amount <= 0) {
        return;
    }
    std::vector<DelayLine> lines;
    for (const size_t delay : DELAYS) {
        lines.push_back({std::vector<float>(delay), std::pow(0.001f, delay / (TAIL_SECONDS * SAMPLE_RATE))});
    }
    sound.resize(sound.size() + static_cast<size_t>(TAIL_SECONDS * SAMPLE_RATE));
    for (size_t time = 0; time < sound.size(); ++time) {
        float total = 0;
        for (DelayLine& line : lines) {
            line.dulled += BRIGHTNESS * (line.samples[time % line.samples.size()] * line.feedback - line.dulled);
            total += line.dulled;
        }
        const float reflected = total * 2 / lines.size();
        const float dry = (sound[time].left + sound[time].right) / 2;
        for (size_t index = 0; index < lines.size(); ++index) {
            DelayLine& line = lines[index];
            line.samples[time % line.samples.size()] = (index % 3 == 0 ? -dry : dry) + line.dulled - reflected;
            (index % 2 == 0 ? sound[time].left : sound[time].right) += line.dulled * amount / 2;
        }
    }
}

}  // namespace Bake
