/*
 * Bakes a map of regions to a PNG and to a JSON file of samples taken from it. The job paints and
 * saves the map, then loads that PNG as a texture for the engine's sampler. Without pigments the
 * sampled colours are stored; with them, each sample is matched by its grey to a region and that
 * region's pigment.
 */
#include "bake/picture/RegionBaker.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/render/Texture2D.h"
#include "painting/puzzles/judging/AreaColorSample.h"
#include "painting/puzzles/judging/AreaColorSampler.h"
#include "painting/puzzles/judging/RepairPaintSampler.h"

namespace Bake {

namespace {

using Engine::Json;
using Engine::Texture2D;
using namespace Marlo::Puzzles;

constexpr std::string_view SUFFIX = ".regions.svg";
constexpr int MAIN_PAINTING_SAMPLES = 50;
// This leaves room for seven regions in a map, counted over all its groups: an eighth would need
// grey 256.
constexpr int GREY_STEP = 32;  ///< Region n of a node map has the grey level (n + 1) times this.

// An empty text has no parts and a separator at the end adds none, but two in a row give an empty
// part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::string AreaSamples(const std::shared_ptr<Texture2D>& map) {
    AreaColorSampler sampler(map, MAIN_PAINTING_SAMPLES);
    sampler.CalculateSample(map->Size().y / map->Size().x);
    const AreaColorSample sample(nullptr, sampler.SampleData(), MAIN_PAINTING_SAMPLES,
                                 AreaColorSampler::DEFAULT_VISUAL_SAMPLES);
    return fmt::format(R"({{"type": "AreaColorSample", "Sample": {}, "VSample": {}, "TotalSamples": {}, "Datas": {}}})",
                       sample.Sample, sample.VSample, sample.TotalSamples, Engine::ToJson(sample.Datas).Dump());
}

/// The cache of the map's regions from `first` on, one for each of the pigments.
RepairPaintSamplerCache NodeCache(const std::shared_ptr<Texture2D>& map, int first,
                                  const std::vector<std::string>& pigments) {
    AreaColorSampler sampler(map, RepairPaintSampler::RECOGNIZER_SAMPLES);
    sampler.CalculateSample(map->Size().y / map->Size().x);
    // One node for each sample, in the same order. A node that matches no region keeps its default
    // values.
    std::vector<RepairPaintNode> nodes(sampler.SampleData().size());
    for (int region = 0; region < std::ssize(pigments); ++region) {
        const Engine::Color grey{.r = (first + region + 1) * GREY_STEP / 255.f};
        const auto pigment = Engine::FromJson<Marlo::PigmentColor>(Json(pigments[region]));
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const Engine::Color sample = sampler.SampleData()[index];
            // The alpha test is needed because SavePng gives clear pixels beside a shape the
            // colour of that shape, so their grey could match.
            if (sample.a > 0.5f && PuzzlePaintHelper::GrayscaleEqual(sample, grey)) {
                // Counted from 0 within the group, although the greys go on from one group to the
                // next.
                nodes[index].RegionIndex = static_cast<std::int8_t>(region);
                nodes[index].PrerenColor = static_cast<std::int8_t>(pigment);
            }
        }
    }
    return RepairPaintSamplerCache::Of(nodes, pigments.size());
}

/// `pigments` is "Red Green" for a repair, or "Hull:Red;Sky:Blue Yellow" for one in groups.
std::string NodeSamples(const std::shared_ptr<Texture2D>& map, const std::string& pigments) {
    const std::string page =
        fmt::format(R"("PageConfig": {{"UniqueId": "RPaint", "Size": [{}, {}]}})", map->Width(), map->Height());
    // One colon anywhere selects the form in groups.
    if (pigments.find(':') == std::string::npos) {
        return fmt::format(R"({{"type": "RepairPaintPreprocessData", {}, "SamplerCache": {}}})", page,
                           Engine::ToJson(NodeCache(map, 0, Split(pigments, ' '))).Dump());
    }
    std::vector<SamplerCacheData> groups;
    int first = 0;
    for (const std::string& group : Split(pigments, ';')) {
        const std::vector<std::string> idAndPigments = Split(group, ':');
        // Throws when a group has no colon or nothing after it.
        const std::vector<std::string> names = Split(idAndPigments.at(1), ' ');
        groups.push_back({idAndPigments[0], NodeCache(map, first, names)});
        // For "Hull:Red;Sky:Blue Yellow", Hull starts at 0 and has grey 32; Sky starts at 1 and
        // has greys 64 and 96.
        first += static_cast<int>(names.size());
    }
    return fmt::format(R"({{"type": "KitchenPaintPreprocessData", {}, "SamplerDatas": {}}})", page,
                       Engine::ToJson(groups).Dump());
}

}  // namespace

bool RegionBaker::Accepts(const Source& source) const { return source.name.ends_with(SUFFIX); }

std::vector<Job> RegionBaker::Plan(const Source& source) const {
    const SvgFile svg = SvgFile::Read(source.file);
    // Fixed, whatever the SVG asks for. Smoothed edges would bring in greys between two regions,
    // and halfway from 32 to 96 lies the 64 of another.
    const Look look = ParseLook("map");
    const Drawing drawing = m_style.Compose(svg, svg.Body(), look);
    const std::string pigments(svg.root.Attribute("data-pigments"));
    const std::string mapFile = source.Stem(SUFFIX) + "Regions.png";
    const std::string samplesFile = source.Stem(SUFFIX) + "Samples.json";
    const auto run = [=, area = svg.viewBox](const Path& folder) {
        // Done before the lock is taken, so that only the sampling has to wait for other maps.
        drawing.Paint(area, 1, look).SavePng(folder / mapFile);
        static std::mutex engineObjects;  // The engine's objects are not made for several threads.
        const std::scoped_lock lock(engineObjects);
        const auto map = std::make_shared<Texture2D>(Engine::Picture::Load(folder / mapFile));
        std::ofstream file(folder / samplesFile);
        // Makes a failed write throw, and throws at once if the file did not open. The flush below
        // brings late errors out here, as the destructor would swallow them.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file << (pigments.empty() ? AreaSamples(map) : NodeSamples(map, pigments)) << std::flush;
    };
    // The pigments count as input because they shape the samples but not the picture.
    return {{.outputs = {mapFile, samplesFile}, .inputs = pigments + drawing.Document(), .run = run}};
}

}  // namespace Bake
