#pragma once

#include "bake/picture/Style.h"

namespace Bake {

/// Bakes "X.room.svg" to the six faces of a panorama, once for each of its lights, with its props cut out as
/// sprites and a layout that stands them where they were drawn. docs/authoring.md describes the source.
class RoomBaker : public Baker {
public:
    explicit RoomBaker(const Style& style) : m_style(style) {}

    bool Accepts(const Source& source) const override;
    std::vector<Job> Plan(const Source& source) const override;
    /// 2: parts are cropped to the pixels that they draw.
    int Version() const override { return 2; }

private:
    void PlanRoom(const SvgFile& svg, const std::string& room, std::vector<Job>& jobs) const;

    const Style& m_style;
};

}  // namespace Bake
