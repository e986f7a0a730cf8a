#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/SampleBuffer.h"

// Sounds whose samples tell a test what it is hearing, and ways to listen to the mix.
// Call `AudioSystem::Get().StartCapture()` first.
namespace Engine::Sounds {

constexpr int RATE = 44100;

/// Mono, with every sample at `level`: the mix then reads as the gain times the level.
SampleBuffer Steady(float level, double seconds);
/// Mono, rising evenly from 0 to 1: the mix then reads as the playhead's share of the length.
SampleBuffer Ramp(double seconds);
/// The bytes of a .wav file that holds the samples exactly.
std::string WavFile(const SampleBuffer& sound);

/// Every interleaved sample's value, whichever way the buffer keeps them.
std::vector<float> ValuesOf(const SampleBuffer& sound);

/// The left channel of what was mixed since it was last taken.
std::vector<float> TakeMix();
/// The last sample of that.
float TakeLevel();
float Peak(std::span<const float> samples);

}  // namespace Engine::Sounds
