/*
 * Builds the meshes of a page being turned, with its spine at x = 0. The constructor finds where
 * the corner has got to, lays a roll across the paper at right angles to that movement, and cuts
 * the page into bands parallel to the roll's axis. Bend carries each band's points round the roll,
 * and two shadow meshes follow. The axis, radius and shadow strength must be set before any mesh
 * is added, since all the helpers read them.
 */
#include "engine/canvas/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Engine {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
// Strips for each quarter turn of the roll; more make it rounder.
constexpr int BANDS_PER_SIDE = 8;
// Keeps divisors away from zero when the page lies flat.
constexpr float SMALLEST_LENGTH = 0.001f;

// In paper widths.
constexpr float LARGEST_RADIUS = 0.1f;
constexpr float ROLL_SHADOW_WIDTH = 0.22f;
constexpr float FLAP_SHADOW_WIDTH = 0.045f;
constexpr float EYE_HEIGHT = 5.0f;  // What is lifted looks larger, as if seen from here.

constexpr float EDGE_ON_DARKENING = 0.3f;
constexpr float ROLL_SHADOW_ALPHA = 0.5f;
constexpr float FLAP_SHADOW_ALPHA = 0.3f;

/// The part of a convex polygon where `measure`, a linear function, is not negative.
template <class Measure>
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, Measure measure) {
    std::vector<Vec2> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        const float atFrom = measure(from);
        const float atTo = measure(to);
        if (atFrom >= 0) {
            kept.push_back(from);
        }
        // The edge crosses the line, so the crossing point is added: values 3 and -1 put it at 3 /
        // 4 of the way. The signs differ, so the divisor is not zero. A corner exactly on the line
        // may be added twice.
        if ((atFrom >= 0) != (atTo >= 0)) {
            kept.push_back(glm::mix(from, to, atFrom / (atFrom - atTo)));
        }
    }
    return kept;
}

// Relies on the polygon being convex, as the triangles all start from its first corner. Fewer than
// three corners make no triangle.
template <class MakeVertex>
void AddFan(PageCurl::Mesh& mesh, const std::vector<Vec2>& polygon, MakeVertex makeVertex) {
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    std::ranges::transform(polygon, std::back_inserter(mesh.Vertices), makeVertex);
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        mesh.Indices.insert(mesh.Indices.end(), {first, first + corner - 1, first + corner});
    }
}

Vertex ShadowVertex(Vec2 point, float alpha) {
    return {.Position = Vec3(point, 0), .Tint = Color32::From({0, 0, 0, alpha})};
}

}  // namespace

PageCurl::PageCurl(Vec2 size, const Pose& pose, float alpha) : m_size(size), m_alpha(alpha) {
    // The corner travels on half an ellipse, which never pulls the paper off the spine.
    const float across = 1 - 2 * std::clamp(pose.Progress, 0.0f, 1.0f);
    // At progress 0.25, `across` is 0.5 and the rise is 0.87 of its peak, which is the slant times
    // the width. It leads into the page from either corner.
    const float rise = std::sqrt(1 - across * across) * pose.Slant * size.x;
    const Vec2 corner(size.x, pose.FromTop ? size.y : 0);
    const Vec2 movedCorner(across * size.x, corner.y + (pose.FromTop ? -rise : rise));
    const float travel = glm::distance(corner, movedCorner);
    if (travel > SMALLEST_LENGTH) {
        m_outward = (corner - movedCorner) / travel;
    }

    // The roll is as wide as the lifted paper and the room before the spine allow, so it starts and lands flat.
    const float toSpine = std::min(glm::dot(corner, m_outward), glm::dot(corner - Vec2(0, size.y), m_outward));
    // Half a turn uses up radius times pi of paper. The axis lies (travel + halfRoll) / 2 from the
    // corner, so the last term stops it at the nearer end of the spine.
    const float halfRoll = std::min({LARGEST_RADIUS * size.x * HALF_TURN, travel / 2, 2 * toSpine - travel});
    m_radius = std::max(halfRoll / HALF_TURN, SMALLEST_LENGTH);
    // Makes the corner land where it should: with a travel of 10 and a half turn of 2, the axis is
    // 6 from the corner; 2 go round the roll and 4 lie back past the axis, 10 from the start.
    m_axisPoint = corner - m_outward * (travel + m_radius * HALF_TURN) / 2.0f;
    m_shadowStrength = std::sqrt(m_radius / (LARGEST_RADIUS * size.x));

    // Farther than any point of the page is from the axis, so the outermost bands take in all the
    // flat paper.
    const float beyondPaper = glm::length(size) * 2;
    const float band = m_radius * HALF_TURN / (2 * BANDS_PER_SIDE);
    // Bands are added from the spine outwards, so in each mesh the higher paper comes after the
    // lower. Past a quarter turn the paper shows its back.
    AddPaper(Front, -beyondPaper, 0, false);
    for (int index = 0; index < 2 * BANDS_PER_SIDE; ++index) {
        const bool isBack = index >= BANDS_PER_SIDE;
        AddPaper(isBack ? Back : Front, index * band, (index + 1) * band, isBack);
    }
    AddPaper(Back, m_radius * HALF_TURN, beyondPaper, true);
    AddRollShadow();
    AddFlapShadow();
}

// Signed distance from the axis: positive for the paper that is lifted, negative for what still
// lies flat.
float PageCurl::PastAxis(Vec2 point) const { return glm::dot(point - m_axisPoint, m_outward); }

PageCurl::Polygon PageCurl::Band(float from, float to) const {
    const Polygon paper{{0, 0}, {0, m_size.y}, m_size, {m_size.x, 0}};
    const Polygon beyond = Clip(paper, [&](Vec2 point) { return PastAxis(point) - from; });
    return Clip(beyond, [&](Vec2 point) { return to - PastAxis(point); });
}

Vec2 PageCurl::Bend(Vec2 point) const {
    const float past = PastAxis(point);
    if (past <= 0) {
        return point;
    }
    const float rolled = std::min(past, m_radius * HALF_TURN);
    const float angle = rolled / m_radius;
    // On the roll a point lies radius * sin(angle) from the axis. Beyond half a turn the sine is
    // zero and the rest runs back flat, so 1 past the roll ends 1 on the spine's side.
    const Vec2 bent = point + m_outward * (m_radius * std::sin(angle) - past - (past - rolled));
    const float height = m_radius * (1 - std::cos(angle));
    const Vec2 belowEye(0, m_size.y / 2);
    // Enlarges about the middle of the spine: a flap 0.2 paper widths up grows by 0.2 / 5, or 4
    // percent.
    return belowEye + (bent - belowEye) * (1 + height / (EYE_HEIGHT * m_size.x));
}

void PageCurl::AddPaper(Mesh& mesh, float from, float to, bool isBack) {
    AddFan(mesh, Band(from, to), [&](Vec2 point) {
        const float angle = std::clamp(PastAxis(point) / m_radius, 0.0f, HALF_TURN);
        // Full light where the paper is level, 0.7 where it stands upright at a quarter turn.
        const float light = 1 - EDGE_ON_DARKENING * (1 - std::abs(std::cos(angle)));
        // The back is mirrored from left to right, as the page is seen from behind.
        const Vec2 uv = point / m_size;
        return Vertex{.Position = Vec3(Bend(point), 0),
                      .Uv = isBack ? Vec2(1 - uv.x, uv.y) : uv,
                      .Tint = Color32::From({light, light, light, m_alpha})};
    });
}

void PageCurl::AddRollShadow() {
    // Lies on the flat page, so its points are not bent. It is cut into bands because the fade is
    // a curve, while colours blend in a straight line between vertices.
    const float width = m_radius + ROLL_SHADOW_WIDTH * m_size.x * m_shadowStrength;
    for (int index = 0; index < BANDS_PER_SIDE; ++index) {
        const Polygon band = Band(width * index / BANDS_PER_SIDE, width * (index + 1) / BANDS_PER_SIDE);
        AddFan(RollShadow, band, [&](Vec2 point) {
            const float depth = 1 - glm::smoothstep(0.0f, width, PastAxis(point));
            return ShadowVertex(point, ROLL_SHADOW_ALPHA * m_shadowStrength * depth * m_alpha);
        });
    }
}

void PageCurl::AddFlapShadow() {
    Polygon outline = Band(m_radius * HALF_TURN * 0.75f, glm::length(m_size) * 2);
    // Without a flap there is no outline, and the centre below would divide by zero.
    if (outline.size() < 3) {
        return;
    }
    std::ranges::transform(outline, outline.begin(), [this](Vec2 point) { return Bend(point); });
    const Vec2 centre = std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(outline.size());
    const float alpha = FLAP_SHADOW_ALPHA * m_shadowStrength * m_alpha;
    const float width = FLAP_SHADOW_WIDTH * m_size.x * m_shadowStrength;
    const auto outside = [&](Vec2 point) {
        // Pushes a corner away from the centre by the shadow's width.
        return point + (point - centre) * width / std::max(glm::distance(point, centre), SMALLEST_LENGTH);
    };
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        // Each edge gets a strip that fades from the flap outwards. The exact comparison works
        // because the corners are passed on unchanged.
        AddFan(FlapShadow, {from, to, outside(to), outside(from)},
               [&](Vec2 point) { return ShadowVertex(point, point == from || point == to ? alpha : 0); });
    }
}

}  // namespace Engine
