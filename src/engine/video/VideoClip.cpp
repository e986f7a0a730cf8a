/*
 * Registers the loader for .mp4 files and reads a clip's format through a short-lived decoder, so
 * a file that the decoder refuses already fails while loading.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Resources.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

REGISTER_TYPE(VideoClip, Asset);
REGISTER_LOADER(VideoClip, ".mp4",
                [](const Path& file, const std::string&) { return std::make_shared<VideoClip>(file); });

// The format is read through m_file, which must therefore stay declared before m_format; the
// parameter has been moved from by then.
VideoClip::VideoClip(Path file) : m_file(std::move(file)), m_format(VideoDecoder(m_file).Format()) {}

}  // namespace Engine
