#pragma once

#include "bake/picture/PictureBaker.h"

namespace Bake {

/// Makes of `X.regions.svg` the region map `XRegions` and what the game's samplers find in it, `XSamples`.
class RegionBaker : public Baker {
public:
    explicit RegionBaker(const Style& style) : m_style(style) {}

    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;

private:
    const Style& m_style;
};

}  // namespace Bake
