#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
struct Picture;
class Texture2D;
}  // namespace Engine

namespace Marlo::Utilities {

/// The pictures that the player painted, kept as PNG files in the data folder. Each is encoded and written on a
/// worker. One that cannot be written stays in memory and goes again with the next picture saved, and until one
/// goes through the game counts as failing, so that the player can be told as of a save that failed.
class PaintedPictures : public System {
public:
    static PaintedPictures& Get() { return Runtime::Service<PaintedPictures>(); }

    /// A copy of the texture as it is now: changing the texture later does not change the file.
    void Save(const Texture2D& texture, const Path& file);
    /// Whether a picture could not be written, as far as the writes taken in tell.
    bool IsFailing() const { return !m_failed.empty(); }

    void OnPhase(Phase phase) override;

private:
    using PixelsToKeep = std::shared_ptr<const Picture>;
    struct Write {
        Path File;
        PixelsToKeep Pixels;
        std::shared_future<bool> IsWritten;
        int Number = 0;  ///< Of the writes to its file; only the last one's outcome counts.
        int Frames = 0;
    };

    void Start(const Path& file, PixelsToKeep pixels);
    void TakeIn(const Write& write);

    std::vector<Write> m_writing;
    std::map<Path, int> m_lastWrite;
    std::map<Path, PixelsToKeep> m_failed;  ///< Until a write of the file, or of a later picture for it, works.
};

}  // namespace Marlo::Utilities
