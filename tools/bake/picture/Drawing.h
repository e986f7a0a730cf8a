#pragma once

#include "bake/picture/Look.h"
#include "bake/picture/SvgFile.h"

namespace Bake {

/// A piece of SVG that has all that it needs to be drawn: the stylesheet, and whatever it refers to.
class Drawing {
public:
    /// `Style::Compose` makes these.
    Drawing(std::string document, Box viewBox);

    /// The whole SVG text. Equal texts give equal pictures.
    const std::string& Document() const { return m_document; }

    /// What the pixels show, in whole units, with a little room for the wobble. Throws when nothing is drawn.
    Box Bounds() const;

    /// Paints `area` at `scale` pixels a unit. The area may reach outside the view box.
    Bitmap Paint(Box area, double scale, Look look) const;

private:
    std::string m_document;
    Box m_viewBox;
};

}  // namespace Bake
