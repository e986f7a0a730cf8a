#pragma once

#include <optional>

#include "bake/picture/Style.h"

namespace Bake {

/// A named child of an SVG's root, which is cut out as a sprite of its own.
class SheetPart {
public:
    /// The element's `data-look` and `data-scale` hold over the root's.
    SheetPart(const Style& style, const SvgFile& file, const SvgElement& element);

    const std::string& Name() const { return m_name; }

    /// The element's `data-box`, or else what it covers.
    Box Area() const;

    Bitmap Paint() const;

    /// The job that writes "<sheet>/<name>.png".
    Job BakeInto(const std::string& sheet) const;

    /// Everything that the area and the picture depend on.
    std::string Inputs() const;

private:
    std::string m_name;
    Look m_look;
    double m_scale;
    std::optional<Box> m_box;
    Drawing m_drawing;
};

}  // namespace Bake
