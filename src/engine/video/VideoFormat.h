#pragma once

#include <cstdint>

namespace Engine {

/// The size and timing of a video.
struct VideoFormat {
    int Width = 0;
    int Height = 0;
    std::int64_t FrameCount = 0;
    double FrameRate = 0;

    double Length() const { return FrameRate > 0 ? static_cast<double>(FrameCount) / FrameRate : 0; }
};

}  // namespace Engine
