/*
 * Reads an SVG, has the style compose its body into a drawing, and paints the view box of that
 * drawing. Plan puts the painting off until its job runs, while Paint does it at once and returns
 * the bitmap.
 */
#include "bake/picture/PictureBaker.h"

#include <fmt/format.h>

namespace Bake {

namespace {

constexpr std::string_view SUFFIX = ".svg";

Look LookOf(const SvgFile& svg) { return ParseLook(svg.root.Attribute("data-look")); }

/// Pixels a unit: `data-scale`, or else what the root's width makes of its view box.
double ScaleOf(const SvgFile& svg) {
    // A width of 200 on a view box 100 wide gives 2, and with neither attribute the scale is 1.
    return svg.root.Number("data-scale", svg.root.Number("width", svg.viewBox.width) / svg.viewBox.width);
}

}  // namespace

bool PictureBaker::Accepts(const Source& source) const { return source.name.ends_with(SUFFIX) && !Style::Owns(source); }

std::vector<Job> PictureBaker::Plan(const Source& source) const {
    const SvgFile svg = SvgFile::Read(source.file);
    const Look look = LookOf(svg);
    const double scale = ScaleOf(svg);
    const Drawing drawing = m_style.Compose(svg, svg.Body(), look);
    const std::string output = source.Stem(SUFFIX) + ".png";
    // The look and the scale stand beside the document because either can change the pixels while
    // the text stays the same.
    return {{.outputs = {output},
             .inputs = fmt::format("{} {} {}", static_cast<int>(look), scale, drawing.Document()),
             .run = [=, area = svg.viewBox](const Path& folder) {
                 drawing.Paint(area, scale, look).SavePng(folder / output);
             }}};
}

Bitmap PictureBaker::Paint(const Path& file) const {
    const SvgFile svg = SvgFile::Read(file);
    return m_style.Compose(svg, svg.Body(), LookOf(svg)).Paint(svg.viewBox, ScaleOf(svg), LookOf(svg));
}

}  // namespace Bake
