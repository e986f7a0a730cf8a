/*
 * Holds the game's clocks in one service, which `Advance` moves once per frame and the other
 * functions read, so that time stands still between two calls of it.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine::Time {
namespace {

struct Clocks : System {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::chrono::system_clock::time_point startedAt = std::chrono::system_clock::now();
};

Clocks& Get() { return Runtime::Service<Clocks>(); }

}  // namespace

float Now() { return static_cast<float>(Get().now); }
float Delta() { return Get().delta; }
float UnscaledNow() { return static_cast<float>(Get().unscaledNow); }
float UnscaledDelta() { return Get().unscaledDelta; }
double ExactNow() { return Get().now; }
double ExactUnscaledNow() { return Get().unscaledNow; }
float Scale() { return Get().scale; }
// A scale of 0 halts game time while the unscaled clock runs on. The new scale first counts in the
// next `Advance`.
void SetScale(float scale) { Get().scale = std::max(scale, 0.f); }
std::int64_t Frame() { return Get().frame; }
bool IsSimulated() { return Runtime::Options().fixedStep.has_value(); }

std::chrono::system_clock::time_point Wall() {
    using namespace std::chrono;
    if (!IsSimulated()) {
        return system_clock::now();
    }
    // Simulated time starts from the real date at which the clocks were made and then moves only
    // with the frames.
    return Get().startedAt + duration_cast<system_clock::duration>(duration<double>(Get().unscaledNow));
}

void Advance(double seconds) {
    Clocks& clocks = Get();
    // With a scale of 0.5, a frame of 0.02 seconds adds 0.02 to the unscaled clock and 0.01 to
    // game time.
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.delta = static_cast<float>(seconds * clocks.scale);
    clocks.unscaledNow += seconds;
    clocks.now += seconds * clocks.scale;
    ++clocks.frame;
}

}  // namespace Engine::Time
