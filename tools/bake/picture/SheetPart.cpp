/*
 * Composes one element as a drawing of its own when constructed, then measures and paints it on
 * demand, usually from within a job.
 */
#include "bake/picture/SheetPart.h"

#include <fmt/format.h>

namespace Bake {

SheetPart::SheetPart(const Style& style, const SvgFile& file, const SvgElement& element)
    : m_name(element.Attribute("id")),
      m_look(ParseLook((element.attributes.contains("data-look") ? element : file.root).Attribute("data-look"))),
      m_scale(element.Number("data-scale", file.root.Number("data-scale", 1))),
      m_drawing(style.Compose(file, element.markup, m_look)) {
    // The name becomes part of the output path, where a slash would add a folder.
    if (m_name.empty() || m_name.find_first_of("/.") != std::string::npos) {
        throw std::runtime_error(fmt::format("\"{}\" cannot name a sprite", m_name));
    }
    if (element.attributes.contains("data-box")) {
        m_box = element.BoxAttribute("data-box");
    }
}

Box SheetPart::Area() const {
    try {
        return m_box ? *m_box : m_drawing.Bounds();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("#{}: {}", m_name, error.what()));
    }
}

Bitmap SheetPart::Paint() const { return m_drawing.Paint(Area(), m_scale, m_look); }

Job SheetPart::BakeInto(const std::string& sheet) const {
    const std::string output = fmt::format("{}/{}.png", sheet, m_name);
    // Copies the part, so the job does not depend on how long the caller keeps it.
    return {{output}, Inputs(), [*this, output](const Path& folder) { Paint().SavePng(folder / output); }};
}

// Look and scale may come from the root, which the document does not show. `data-box` needs no
// entry, as it is in the element's markup.
std::string SheetPart::Inputs() const {
    return fmt::format("{} {} {}", static_cast<int>(m_look), m_scale, m_drawing.Document());
}

}  // namespace Bake
