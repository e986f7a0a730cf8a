/*
 * Plans the jobs that paint a room's six faces, cut out its props and write where the props stand.
 * Plan runs PlanRoom once for each light, or once in all when none is listed. PlanRoom composes
 * the drawings at once, and each job carries copies of what it needs. The strip holds four walls
 * of 1024 units side by side, with the eye at height 512; BakeFaces and LayoutOf both count on
 * that and on the order of SIDES.
 */
#include "bake/picture/RoomBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "bake/FileIo.h"
#include "bake/picture/SheetPart.h"

namespace Bake {

namespace {

constexpr std::string_view SUFFIX = ".room.svg";
constexpr int FACE_SIZE = 1024;
constexpr float HALF_FACE = FACE_SIZE / 2.0f;
constexpr double PLAN_SCALE = 1.5;
constexpr int PROP_SCALE = 2;
/// Stands the props where a sprite of 100 pixels a unit needs no scaling.
constexpr double WORLD_UNITS_PER_UNIT = PROP_SCALE / 100.0;

// A wall as seen from the eye. Rightwards along it is (forwardZ, -forwardX), so the right wall,
// which lies towards x, runs towards -z.
struct Side {
    const char* name;
    int forwardX;
    int forwardZ;
    int yaw;
};

/// In the order of the strip.
constexpr std::array<Side, 4> SIDES = {
    {{"front", 0, 1, 0}, {"right", 1, 0, 90}, {"back", 0, -1, 180}, {"left", -1, 0, 270}}};

/// The floor or the ceiling: a plan of the room from -512 to 512, some way below or above the eye.
struct Plane {
    Drawing plan;
    float distance;
    // The front wall is at z = 512, so -1 puts it at the top of the floor's plan and 1 at the
    // bottom of the ceiling's.
    int frontSign;  ///< Which way the front wall lies along the plan's y axis.
};

struct Room {
    Drawing walls;
    Plane floor;
    Plane ceiling;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

/// Fills in what the walls leave open in one row of a face with the plane, in perspective.
void ProjectRow(Bitmap& face, int row, const Side& side, const Plane& plane, const Bitmap& plan) {
    const auto look = [&](int column, float withinRow) {
        // The looks fall at least 1/6 of a row from eye level, so this never divides by zero. With
        // the floor 300 below the eye, a look 400 rows below eye level has a reach of 0.75 and
        // lands three quarters of the way to the wall.
        const float reach = plane.distance / std::abs(row + withinRow - HALF_FACE);
        const float across = column + 0.5f - HALF_FACE;
        const float x = (side.forwardX * HALF_FACE + side.forwardZ * across) * reach;
        const float z = (side.forwardZ * HALF_FACE - side.forwardX * across) * reach;
        return plan.Sample((HALF_FACE + x) * PLAN_SCALE - 0.5f, (HALF_FACE + z * plane.frontSign) * PLAN_SCALE - 0.5f);
    };
    for (int column = 0; column < FACE_SIZE; ++column) {
        Pixel& pixel = face.At(column, row);
        if (pixel.alpha < 255) {
            // Three looks a pixel, or the far floorboards break up into dashes.
            const Pixel outer = Mix(look(column, 1 / 6.0f), look(column, 5 / 6.0f), 0.5f);
            // The outer pair is mixed by half and the middle look by a third, so that all three
            // weigh the same. The wall's own paint stays on top, which keeps its soft edges.
            pixel = Over(pixel, Mix(outer, look(column, 0.5f), 1 / 3.0f));
        }
    }
}

void BakeFaces(const Room& room, const Path& folder) {
    const auto save = [&](Bitmap face, const std::string& name) {
        // The look goes on last, over wall and plan together, which is why the pieces are painted
        // Clean.
        ApplyLook(face, Look::Gouache);
        face.SavePng(folder / (name + ".png"));
    };
    const auto paintPlan = [](const Plane& plane, double reach, double scale) {
        return plane.plan.Paint({-reach, -reach, 2 * reach, 2 * reach}, scale, Look::Clean);
    };
    const Bitmap floor = paintPlan(room.floor, HALF_FACE, PLAN_SCALE);
    const Bitmap ceiling = paintPlan(room.ceiling, HALF_FACE, PLAN_SCALE);
    for (int index = 0; const Side& side : SIDES) {
        Bitmap face = room.walls.Paint({1.0 * FACE_SIZE * index++, 0, FACE_SIZE, FACE_SIZE}, 1, Look::Clean);
        for (int row = 0; row < FACE_SIZE / 2; ++row) {
            ProjectRow(face, row, side, room.ceiling, ceiling);
            ProjectRow(face, FACE_SIZE / 2 + row, side, room.floor, floor);
        }
        save(std::move(face), side.name);
    }
    // Straight down, a plane at distance d fills the face from -d to d: at 256 it shows 512 units
    // at scale 2, which makes 1024 pixels.
    save(paintPlan(room.floor, room.floor.distance, HALF_FACE / room.floor.distance), "down");
    save(paintPlan(room.ceiling, room.ceiling.distance, HALF_FACE / room.ceiling.distance), "up");
}

/// Each prop stands flat in the plane of its face, so that from the eye it covers exactly what it did in the strip.
std::string LayoutOf(const std::vector<SheetPart>& props) {
    std::vector<std::string> lines;
    for (const SheetPart& prop : props) {
        const Box area = prop.Area();
        const double centre = area.left + area.width / 2;
        // A prop goes to the wall that holds its centre, even if it laps over a corner, and the
        // clamp keeps one centred past an end of the strip on the last wall there. A centre at
        // 1536 gives index 1 and across 0, so it stands at x = 10.24, z = 0.
        const int index = std::clamp<int>(centre / FACE_SIZE, 0, SIDES.size() - 1);
        const Side& side = SIDES[index];
        const double across = (centre - index * FACE_SIZE - HALF_FACE) * WORLD_UNITS_PER_UNIT;
        const double up = (HALF_FACE - area.top - area.height / 2) * WORLD_UNITS_PER_UNIT;
        const double ahead = HALF_FACE * WORLD_UNITS_PER_UNIT;
        lines.push_back(fmt::format(
            R"(  "{}": {{"Position": [{:.2f}, {:.2f}, {:.2f}], "Yaw": {}, "Size": [{:.2f}, {:.2f}], "Order": {}}})",
            prop.Name(), side.forwardX * ahead + side.forwardZ * across, up,
            side.forwardZ * ahead - side.forwardX * across, side.yaw, area.width * WORLD_UNITS_PER_UNIT,
            area.height * WORLD_UNITS_PER_UNIT, lines.size()));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

}  // namespace

bool RoomBaker::Accepts(const Source& source) const { return source.name.ends_with(SUFFIX); }

std::vector<Job> RoomBaker::Plan(const Source& source) const {
    SvgFile svg = SvgFile::Read(source.file);
    svg.root.attributes["data-scale"] = std::to_string(PROP_SCALE);
    std::vector<Job> jobs;
    const std::vector<std::string> lights = Words(svg.root.Attribute("data-lights"));
    if (lights.empty()) {
        PlanRoom(svg, source.Stem(SUFFIX), jobs);
    }
    for (const std::string& light : lights) {
        // Compose applies the light while PlanRoom runs, so the jobs planned before keep theirs
        // when this changes.
        svg.root.attributes["data-light"] = light;
        PlanRoom(svg, source.Stem(SUFFIX) + light, jobs);
    }
    return jobs;
}

void RoomBaker::PlanRoom(const SvgFile& svg, const std::string& room, std::vector<Job>& jobs) const {
    std::string walls;
    std::vector<SheetPart> props;
    std::string propInputs;
    for (const SvgElement& child : svg.children) {
        const std::vector<std::string> only = Words(child.Attribute("data-only"));
        // Without a light this looks for an empty name, which Words never yields, so a child with
        // `data-only` is left out.
        if (!only.empty() && std::ranges::count(only, svg.root.Attribute("data-light")) == 0) {
            continue;
        }
        if (child.Attribute("id").empty()) {
            walls += child.markup;
            continue;
        }
        const SheetPart& prop = props.emplace_back(m_style, svg, child);
        jobs.push_back(prop.BakeInto(room));
        propInputs += prop.Inputs();
    }
    const std::string layout = room + "/Parts.layout";
    jobs.push_back({{layout}, propInputs, [=](const Path& folder) { WriteFile(folder / layout, LayoutOf(props)); }});

    const auto plane = [&](const std::string& id, int frontSign) {
        const float distance = std::abs(svg.root.Numbers("data-" + id, 1).front() - HALF_FACE);
        // A `data-floor` of 812 is 300 from the eye. Up to 512, the "up" and "down" faces stay
        // within the plan.
        if (distance < 1 || distance > HALF_FACE) {
            throw std::runtime_error("data-" + id + " must lie on the strip, and not at eye level");
        }
        // The plan has to be among the definitions, since a drawn child with an id becomes a prop
        // as well.
        return Plane{m_style.Compose(svg, fmt::format(R"(<use href="#{}"/>)", id), Look::Gouache), distance, frontSign};
    };
    const Room drawings{m_style.Compose(svg, walls, Look::Gouache), plane("floor", -1), plane("ceiling", 1)};
    Job faces;
    for (const char* face : {"front", "right", "back", "left", "up", "down"}) {
        faces.outputs.push_back(fmt::format("{}/{}.png", room, face));
    }
    // The distances are listed because they come from the root's attributes, which the documents
    // leave out.
    faces.inputs = fmt::format("{} {} {} {} {}", drawings.walls.Document(), drawings.floor.plan.Document(),
                               drawings.floor.distance, drawings.ceiling.plan.Document(), drawings.ceiling.distance);
    faces.run = [=](const Path& folder) { BakeFaces(drawings, folder / room); };
    jobs.push_back(std::move(faces));
}

}  // namespace Bake
