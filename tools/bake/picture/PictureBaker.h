#pragma once

#include "bake/picture/Style.h"

namespace Bake {

/// Bakes "X.svg" to "X.png".
class PictureBaker : public Baker {
public:
    explicit PictureBaker(const Style& style) : m_style(style) {}

    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;

    /// The whole of any SVG file as one picture.
    Bitmap Paint(const Path& file) const;

private:
    const Style& m_style;
};

}  // namespace Bake
