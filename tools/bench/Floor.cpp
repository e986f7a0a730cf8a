/*
 * Times the frame that serves as the unit for "floors", after one draw outside the timing.
 */
#include "BenchRun.h"
#include "floor/FloorFrame.h"

namespace Bench {
namespace {

void FloorFrame(benchmark::State& state) {
    const BenchRun run;
    Measure::FloorFrame floor;
    floor.Draw();
    for ([[maybe_unused]] auto iteration : state) {
        floor.Draw();
    }
}
FRAME_BENCHMARK("floor/Frame", FloorFrame);

}  // namespace
}  // namespace Bench
