#pragma once

#include <chrono>
#include <cstdint>

/// The clocks, in seconds. All but `Wall` stand still within a frame.
namespace Engine::Time {

/// Game time since the start, which follows the time scale.
float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// `Now` and `UnscaledNow` at full precision, for deadlines and playheads.
double ExactNow();
double ExactUnscaledNow();

float Scale();
void SetScale(float scale);

/// Counts from 1 in the first frame; 0 before it.
std::int64_t Frame();
/// The date and time. On a simulated clock it moves with the frames.
std::chrono::system_clock::time_point Wall();
/// Whether frames take a fixed step and do not follow real time.
bool IsSimulated();

/// Starts a frame that is `seconds` after the last one. `Runtime::Frame` calls this.
void Advance(double seconds);

}  // namespace Engine::Time
