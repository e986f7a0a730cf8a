#pragma once

#include "bake/picture/Style.h"

namespace Bake {

/// Bakes the shot list "X.cinema.json" to the video "X.mp4". It is silent: the game adds texts and sounds.
class CinemaBaker : public Baker {
public:
    explicit CinemaBaker(const Style& style) : m_style(style) {}

    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;
    /// 2: parts are cropped to the pixels that they draw.
    int Version() const override { return 2; }

private:
    const Style& m_style;
};

}  // namespace Bake
