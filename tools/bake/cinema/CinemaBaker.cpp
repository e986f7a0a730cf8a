/*
 * Reads a shot list into Shot and Layer values, composing each layer's drawing from the style, and
 * plans one job that renders the frames and pipes them to ffmpeg. Reading and checking happen in
 * Plan, so a broken list is reported before any encoding starts. The job keeps its own copy of the
 * shots.
 */
#include "bake/cinema/CinemaBaker.h"

#include <fmt/format.h>

#include "bake/Encoder.h"
#include "bake/JsonSource.h"
#include "bake/cinema/Film.h"

namespace Bake {

namespace {

constexpr std::string_view SUFFIX = ".cinema.json";

Drawing ReadDrawing(const Json& json, const Style& style, const std::string& shotLight) {
    SvgFile page;
    page.viewBox = FILM_PAGE;
    // The layer's own light wins over that of its shot, which is empty when the shot names none.
    page.root.attributes["data-light"] = json.value("Light", shotLight);
    std::array<double, 3> place = {0, 0, 1};
    ReadMember(json, "At", place);
    // A tint "Red" becomes the class "c-Red"; without one the class stays empty.
    const std::string tint = json.contains("Tint") ? "c-" + json["Tint"].get<std::string>() : "";
    return style.Compose(page,
                         fmt::format(R"svg(<use href="#{}" class="{}" transform="translate({} {}) scale({})"/>)svg",
                                     json.at("Symbol").get<std::string>(), tint, place[0], place[1], place[2]),
                         Look::Gouache);
}

Layer ReadLayer(const Json& json, const Style& style, const std::string& shotLight) {
    // Missing members fall back to defaults, so a misspelt name would go unnoticed without this
    // check. The list includes the members that ReadDrawing has use for.
    ExpectMembers(json, {"Symbol", "At", "Tint", "Light", "From", "To", "Bob", "Appear", "SpreadFrom"});
    Layer layer{ReadDrawing(json, style, shotLight)};
    ReadMember(json, "From", layer.from);
    ReadMember(json, "To", layer.to);
    ReadMember(json, "Bob", layer.bob);
    ReadMember(json, "Appear", layer.appear);
    if (json.contains("SpreadFrom")) {
        // emplace makes a value for ReadMember to fill. Without the member the optional stays
        // empty, and the layer fades in instead of spreading.
        ReadMember(json, "SpreadFrom", layer.spreadFrom.emplace());
    }
    return layer;
}

Shot ReadShot(const Json& json, const Style& style) {
    ExpectMembers(json, {"Seconds", "Light", "From", "To", "Layers"});
    Shot shot;
    ReadMember(json, "Seconds", shot.seconds);
    ReadMember(json, "From", shot.from);
    ReadMember(json, "To", shot.to);
    for (const Json& layer : json.at("Layers")) {
        shot.layers.push_back(ReadLayer(layer, style, json.value("Light", "")));
    }
    if (shot.seconds <= 0 || shot.layers.empty()) {
        throw std::runtime_error("a shot needs Seconds and a layer");
    }
    return shot;
}

void Encode(const std::vector<Shot>& shots, const Path& file) {
    // The options before "-i" describe the input. Raw video has no header, so pixel format, size
    // and rate must match the frames that RenderFilm hands over. The "file:" prefix keeps ffmpeg
    // from taking a colon in the path for a protocol.
    Encoder encoder({"-f",
                     "rawvideo",
                     "-pix_fmt",
                     "bgr0",
                     "-s",
                     fmt::format("{}x{}", FILM_WIDTH, FILM_HEIGHT),
                     "-r",
                     std::to_string(FRAMES_PER_SECOND),
                     "-i",
                     "-",
                     "-c:v",
                     "libx264",
                     "-preset",
                     "veryfast",
                     "-tune",
                     "fastdecode",
                     "-crf",
                     "19",
                     "-pix_fmt",
                     "yuv420p",
                     "-threads",
                     "1",
                     "file:" + file.string()});
    // Each frame goes to the encoder as soon as it is drawn, so the film is never held in memory
    // as a whole.
    RenderFilm(shots, [&](const Bitmap& frame) { encoder.Write(std::as_bytes(std::span(frame.Pixels()))); });
    encoder.Finish();
}

}  // namespace

bool CinemaBaker::Accepts(const Source& source) const { return source.name.ends_with(SUFFIX); }

std::vector<Job> CinemaBaker::Plan(const Source& source) const {
    const Json json = ReadJson(source.file);
    ExpectMembers(json, {"Shots"});
    std::vector<Shot> shots;
    // The dump drops the file's white space, so a new layout alone does not bake the film again.
    // The documents added below make the hash follow the drawings as well as the shot list.
    std::string inputs = json.dump();
    for (const Json& shot : json.at("Shots")) {
        try {
            shots.push_back(ReadShot(shot, m_style));
        } catch (const std::exception& error) {
            // The failed shot was not added, so when the second one fails the size is 1 and the
            // message says "shot 2".
            throw std::runtime_error(fmt::format("shot {}: {}", shots.size() + 1, error.what()));
        }
        for (const Layer& layer : shots.back().layers) {
            inputs += layer.drawing.Document();
        }
    }
    if (shots.empty()) {
        throw std::runtime_error("a cinema needs a shot");
    }
    // "Films/Intro.cinema.json" becomes "Films/Intro.mp4".
    const std::string output = source.Stem(SUFFIX) + ".mp4";
    return {{{output}, inputs, [=](const Path& folder) { Encode(shots, folder / output); }}};
}

}  // namespace Bake
