// What `marlo-bake check` asks of the main paintings: a region map of another shape than its painting would leave
// every stroke unjudged.

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Template.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/puzzles/judging/AreaColorSample.h"
#include "painting/puzzles/main/PuzzleMainPaint.h"

namespace Marlo::Puzzles {

namespace {

constexpr std::string_view TEMPLATE_ENDING = ".template.json";

// Walks every template once. Without the painting settings no painting's shape is known, so that
// single report ends the rule.
void CheckRegionSamples(ContentCheck& check) {
    const auto paintings = Resources::Load<PuzzlePaintSettings>("Settings/PuzzlePaintSettings");
    if (!paintings) {
        check.Report("Settings/PuzzlePaintSettings.json", "it is missing");
        return;
    }
    for (const std::string& file : Resources::ListFiles("")) {
        if (!file.ends_with(TEMPLATE_ENDING)) {
            continue;
        }
        // The ending is cut off because the resource is loaded by its bare path:
        // "a/b.template.json" is loaded as "a/b".
        const auto found = Resources::Load<Template>(file.substr(0, file.size() - TEMPLATE_ENDING.size()));
        if (!found) {
            continue;  // The load of every file reports it.
        }
        // Inactive objects are included, so a puzzle that its template keeps switched off is
        // checked too.
        for (const PuzzleMainPaint* puzzle :
             found->Prototype().GetComponentsInChildren<PuzzleMainPaint>(Inactive::Include)) {
            if (const std::string problem = puzzle->RegionSamplesProblem(*paintings); !problem.empty()) {
                check.Report(file, problem);
            }
        }
    }
}

}  // namespace

// Returns the problem as text, and an empty string when there is none; the caller reports only
// text that is not empty.
std::string PuzzleMainPaint::RegionSamplesProblem(PuzzlePaintSettings& paintings) const {
    if (!m_regionSampleCache) {
        return "it has no region samples";
    }
    const PaintSetting& painting = paintings.Get(m_basePaintingTex.Key);
    // The expected total is 50 samples across times the rows that suit the painting's shape. If
    // Rows gave 40, the region samples would have to hold 2000.
    const int judged = RECOGNIZER_SAMPLES * AreaColorSampler::Rows(RECOGNIZER_SAMPLES, painting.AspectRatio());
    if (m_regionSampleCache->TotalSamples == judged) {
        return "";
    }
    return fmt::format(
        "its region samples {} hold {} samples, but strokes on the painting \"{}\" of {} x {} are judged on {}: draw "
        "the region map in the painting's shape",
        m_regionSampleCache->ResourcePath(), m_regionSampleCache->TotalSamples, painting.Key, painting.Size.x,
        painting.Size.y, judged);
}

REGISTER_CONTENT_RULE(CheckRegionSamples);

}  // namespace Marlo::Puzzles
