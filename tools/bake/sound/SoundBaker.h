#pragma once

#include "bake/Baker.h"

namespace Bake {

/// Bakes the recipe "X.sound.json" to the clip "X", and each recipe in the bank "X.sounds.json" to "X/<name>".
/// Loops are FLAC, which keeps their seam exact. The rest are short, and WAV spares them an encoder's slow start.
/// A loop with an intro also gets "XLoop", the asset for the music player.
class SoundBaker : public Baker {
public:
    /// Recipes take their instruments from "Style/Instruments.json" in the content folder.
    explicit SoundBaker(const Path& contentFolder);

    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;

private:
    Path m_instruments;
};

}  // namespace Bake
