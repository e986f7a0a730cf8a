#pragma once

#include "bake/picture/Style.h"

namespace Bake {

/// Bakes "X.sheet.svg": each child of the root that has an id becomes "X/<id>.png", and "X/Parts.layout" says where
/// each lies in the composition. Children without an id are guides, which only a preview shows.
class SheetBaker : public Baker {
public:
    explicit SheetBaker(const Style& style) : m_style(style) {}

    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;
    /// 2: parts are cropped to the pixels that they draw.
    int Version() const override { return 2; }

private:
    const Style& m_style;
};

}  // namespace Bake
