#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Files.h"
#include "engine/video/VideoFormat.h"

namespace Engine {

/// An .mp4 resource. Loading reads only its index; a VideoPlayer decodes it from the file.
class VideoClip : public Asset {
public:
    /// Throws when the file is no video or is cut short.
    explicit VideoClip(Path file);

    const Path& File() const { return m_file; }
    const VideoFormat& Format() const { return m_format; }
    /// In seconds.
    double Length() const { return m_format.Length(); }

private:
    Path m_file;
    VideoFormat m_format;
};

}  // namespace Engine
