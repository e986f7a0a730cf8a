#include "services/capture/PaintedPictures.h"

#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture2D.h"

namespace Marlo::Utilities {

void PaintedPictures::Save(const Texture2D& texture, const Path& file) {
    for (const auto& [earlier, pixels] : m_failed) {
        if (earlier != file) {
            Start(earlier, pixels);
        }
    }
    Start(file, std::make_shared<const Picture>(texture.GetPicture()));
}

void PaintedPictures::Start(const Path& file, PixelsToKeep pixels) {
    // Encoding a page takes longer than a frame.
    std::shared_future<bool> isWritten = Files::ReplaceInBackground(file, [pixels] {
        const std::vector<std::uint8_t> png = pixels->EncodePng();
        return std::string(png.begin(), png.end());
    });
    m_writing.push_back({file, std::move(pixels), std::move(isWritten), ++m_lastWrite[file]});
}

void PaintedPictures::OnPhase(Phase phase) {
    if (phase != Phase::Layout) {
        return;
    }
    // As a sync of the save is: on the engine's clock a write is taken in at its frame, waited for if need be, so that
    // a replay tells of a failure in the same frame on any machine; on the real clock once it is done.
    std::erase_if(m_writing, [this](Write& write) {
        const bool isDue =
            ++write.Frames >= Files::DurableFile::FRAMES_TO_SYNC &&
            (Time::IsSimulated() || write.IsWritten.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        if (isDue) {
            TakeIn(write);
            // A page's pixels are megabytes, which the main thread would take a millisecond or two to give back.
            Background::RunUnawaited([pixels = std::move(write.Pixels)] {});
        }
        return isDue;
    });
}

void PaintedPictures::TakeIn(const Write& write) {
    const bool isWritten = write.IsWritten.get();
    if (write.Number != m_lastWrite[write.File]) {
        return;  // A later picture for the file is on its way.
    }
    const bool wasFailing = IsFailing();
    if (isWritten) {
        m_failed.erase(write.File);
    } else {
        m_failed.insert_or_assign(write.File, write.Pixels);
        Log::Warning("The painting {} is kept until it can be written, and tried again with the next one",
                     write.File.string());
    }
    if (wasFailing && !IsFailing()) {
        Log::Info("The paintings are saved again");
    }
}

}  // namespace Marlo::Utilities
