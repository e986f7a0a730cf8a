/*
 * Plans one job for each named child of a sheet, which paints its sprite, and one more for the
 * layout of them all. The parts are composed during planning, but their areas are measured only
 * when a job runs. The jobs therefore hold copies of the parts.
 */
#include "bake/picture/SheetBaker.h"

#include <fmt/format.h>

#include "bake/FileIo.h"
#include "bake/picture/SheetPart.h"

namespace Bake {

namespace {

constexpr std::string_view SUFFIX = ".sheet.svg";

/// Positions are centres, measured as a canvas does: from the middle of the composition, y up.
std::string LayoutOf(const std::vector<SheetPart>& parts, Box composition) {
    std::vector<std::string> lines;
    for (const SheetPart& part : parts) {
        const Box area = part.Area();
        const double x = area.left + area.width / 2 - (composition.left + composition.width / 2);
        // Subtracting from the composition's middle turns y upwards. In a composition of 800 by
        // 600 from 0, 0, a part at 100, 50 of size 200 by 100 gets the position -200, 200.
        const double y = composition.top + composition.height / 2 - (area.top + area.height / 2);
        lines.push_back(fmt::format(R"(  "{}": {{"Position": [{}, {}], "Size": [{}, {}]}})", part.Name(), x, y,
                                    area.width, area.height));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

}  // namespace

bool SheetBaker::Accepts(const Source& source) const { return source.name.ends_with(SUFFIX); }

std::vector<Job> SheetBaker::Plan(const Source& source) const {
    const SvgFile svg = SvgFile::Read(source.file);
    const std::string sheet = source.Stem(SUFFIX);
    std::vector<Job> jobs;
    std::vector<SheetPart> parts;
    std::string allInputs;
    for (const SvgElement& child : svg.children) {
        if (child.Attribute("id").empty()) {
            continue;
        }
        const SheetPart& part = parts.emplace_back(m_style, svg, child);
        jobs.push_back(part.BakeInto(sheet));
        allInputs += part.Inputs();
    }
    if (parts.empty()) {
        throw std::runtime_error("no child of the root has an id, so the sheet has no sprites");
    }
    const std::string layout = sheet + "/Parts.layout";
    // The layout depends on the inputs of all parts, since a change to any drawing can move or
    // resize its area.
    jobs.push_back({{layout}, allInputs, [=, composition = svg.viewBox](const Path& folder) {
                        WriteFile(folder / layout, LayoutOf(parts, composition));
                    }});
    return jobs;
}

}  // namespace Bake
