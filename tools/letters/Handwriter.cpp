/*
 * Draws letters and scribbles that vary by chance but repeat exactly for the same seed and drawing
 * number. WriteLetter picks a shape, disturbs its knots, has Trace turn them into dense points and
 * warps the result; Write sets the letters side by side, then leans and shakes them as one.
 * Scribble hands random knots straight to Trace. All chance comes from one generator, so adding,
 * removing or reordering a draw changes whatever follows it in the drawing.
 */
#include "letters/Handwriter.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace Letters {
namespace {

// Lengths are in the units of the shapes, where a letter is 100 high. Most are standard deviations.
constexpr float LETTER_HEIGHT = 100;
constexpr float KNOT_DRIFT = 3;
constexpr float STROKE_DRIFT = 2.5f;
constexpr float OVERSHOOT = 6;
constexpr float HOOK_LENGTH = 6;
constexpr float HOOK_CHANCE = 0.15f;
constexpr float PEN_DRAG_CHANCE = 0.04f;  ///< Of the pen staying down between two strokes.
constexpr float ROUNDED_CORNER_CHANCE = 0.2f;
constexpr float KINK_CHANCE = 0.06f;
constexpr float BOW = 0.1f;  ///< How far a line sets off from its direction, in radians.
constexpr float WARP = 3.5f;
constexpr int WARP_WAVES = 3;
constexpr float WARP_FREQUENCY = 0.025f;
constexpr float MEAN_SLANT = 0.08f;
constexpr float SLANT = 0.17f;
constexpr float LOG_WIDTH = 0.2f;
constexpr float TREMOR = 0.6f;
constexpr float LEAST_SLOPPINESS = 0.3f;
constexpr float MOST_SLOPPINESS = 1.5f;
constexpr float RULED_CHANCE = 0.06f;
constexpr float TURN = 0.07f;
constexpr float SMALL_LETTER_SCALE_LOW = 0.55f;
constexpr float SMALL_LETTER_SCALE_HIGH = 0.9f;
constexpr float LETTER_SCALE = 0.08f;
constexpr float BASELINE_DRIFT = 5;
constexpr float WIDEST_GAP = 35;
constexpr float GAP_DRIFT = 6;
constexpr float ROUNDNESS = 0.55f;  ///< Makes four knots on a circle give about that circle.
constexpr int STEPS_PER_CURVE = 6;

Point Perpendicular(Point direction) { return {-direction.y, direction.x}; }

// Equal points have no direction, and normalising their difference would divide by zero.
Point Direction(Point from, Point to) { return from == to ? Point(0) : glm::normalize(to - from); }

/// The cubic curve from `from` to `to` with the given velocities at its ends.
Point Hermite(Point from, Point leaving, Point to, Point arriving, float t) {
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from + t * leaving) + t * t * ((1 + 2 * rest) * to - rest * arriving);
}

}  // namespace

Handwriter::Handwriter(std::uint32_t seed, std::uint32_t drawingNumber) {
    // Each drawing gets a generator of its own from both numbers, so drawings can be made in any
    // order, or in parallel, and still come out the same.
    std::seed_seq sequence{seed, drawingNumber};
    m_random.seed(sequence);
    m_isRuled = Chance(RULED_CHANCE);
    m_sloppiness = m_isRuled ? 0 : Between(LEAST_SLOPPINESS, MOST_SLOPPINESS);
}

// The standard distributions differ between libraries, and the model must not.
float Handwriter::Between(float low, float high) {
    // Both ends of the range can come up, so a count cast from the result can reach `high` itself.
    const double share = static_cast<double>(m_random()) / std::mt19937::max();
    return low + (high - low) * static_cast<float>(share);
}

float Handwriter::Normal(float deviation) {
    float sum = 0;  // Three of these have variance 1, and no far outliers.
    for (int i = 0; i < 3; ++i) {
        sum += Between(-1, 1);
    }
    return sum * deviation;
}

// The braces fix the order of the two draws from left to right, which parentheses would leave to
// the compiler. For a ruled writer the offset is zero, but both draws are still made.
Point Handwriter::Offset(float deviation) { return Point{Normal(deviation), Normal(deviation)} * m_sloppiness; }

Drawing Handwriter::Write(std::string_view letters) {
    const float smallLetterScale = Between(SMALL_LETTER_SCALE_LOW, SMALL_LETTER_SCALE_HIGH);
    const float gap = Between(0, WIDEST_GAP);
    Drawing drawing;
    float left = 0;
    for (const char letter : letters) {
        Drawing written = WriteLetter(letter);
        const bool isShort = letter == 'a' || letter == 'c';
        const float scale = (isShort ? smallLetterScale : 1) * (1 + Normal(LETTER_SCALE));
        const Bounds bounds = BoundsOf(written);
        const Point place(left, Normal(BASELINE_DRIFT));
        // Moves the letter's lower corner to the origin before scaling, so that the scale does not
        // shift its place. A letter 60 wide at scale 1 with a gap of 20 starts the next one at 80,
        // apart from the drift.
        Transform(written, [&](Point point) { return (point - bounds.min) * scale + place; });
        drawing.insert(drawing.end(), written.begin(), written.end());
        left += bounds.Size().x * scale + gap + Normal(GAP_DRIFT);
    }
    Lean(drawing);
    Shake(drawing);
    return drawing;
}

Drawing Handwriter::Scribble() {
    const auto strokeCount = static_cast<int>(Between(1, 3.5f));
    // The range reaches past 0 and 1, so about a quarter of the scribbles have no corners and
    // another quarter have nothing else.
    const float cornerChance = Between(-0.5f, 1.5f);
    const Point extent{Between(0, 250), Between(20, LETTER_HEIGHT)};
    const float mostKnots = Chance(0.3f) ? 3 : 14;
    Drawing drawing;
    for (int i = 0; i < strokeCount; ++i) {
        Outline outline(static_cast<std::size_t>(Between(2, mostKnots)));
        for (Knot& knot : outline) {
            knot = {Point{Between(0, extent.x), Between(0, extent.y)}, Chance(cornerChance)};
        }
        drawing.push_back(Trace(outline));
    }
    return drawing;
}

Drawing Handwriter::WriteLetter(char letter) {
    // Small c and k are written like their capitals.
    const char shapeName = letter == 'c' || letter == 'k' ? static_cast<char>(std::toupper(letter)) : letter;
    Drawing drawing;
    for (const std::vector<Outline>& alternatives : OneOf(ShapesOf(shapeName)).strokes) {
        // A copy, because the shape is const and the next steps move and add knots.
        Outline outline = OneOf(alternatives);
        if (outline.empty()) {
            continue;
        }
        Misplace(outline);
        AddHooks(outline);
        Stroke stroke = Trace(outline);
        if (!drawing.empty() && Chance(PEN_DRAG_CHANCE)) {
            stroke.insert(stroke.begin(), drawing.back().back());
        }
        drawing.push_back(std::move(stroke));
    }
    Warp(drawing);
    return drawing;
}

// Needs at least two knots, since each end is pushed along the line from its neighbour; a negative
// draw makes the stroke stop short instead. The shared offset moves the stroke as a whole, and the
// one drawn for each knot distorts it.
void Handwriter::Misplace(Outline& outline) {
    const Point strokeOffset = Offset(STROKE_DRIFT);
    for (Knot& knot : outline) {
        knot.position += strokeOffset + Offset(KNOT_DRIFT);
        knot.isCorner = knot.isCorner ? !Chance(ROUNDED_CORNER_CHANCE * m_sloppiness) : Chance(KINK_CHANCE);
    }
    const auto overshoot = [&](Knot& end, const Knot& neighbour) {
        end.position += Direction(neighbour.position, end.position) * Normal(OVERSHOOT) * m_sloppiness;
    };
    overshoot(outline.front(), outline[1]);
    overshoot(outline.back(), outline[outline.size() - 2]);
}

void Handwriter::AddHooks(Outline& outline) {
    if (Chance(HOOK_CHANCE)) {
        // The old end is about to become an inner knot. Unless it is marked as a corner first,
        // Trace would round the hook into the stroke.
        outline.front().isCorner = true;
        outline.insert(outline.begin(), {outline.front().position + Offset(HOOK_LENGTH)});
    }
    if (Chance(HOOK_CHANCE)) {
        outline.back().isCorner = true;
        outline.push_back({outline.back().position + Offset(HOOK_LENGTH)});
    }
}

// The first knot is added here and each curve starts at step 1, so no knot is doubled: 3 knots
// give 1 + 2 * 6 = 13 points.
Stroke Handwriter::Trace(const Outline& outline) {
    Stroke stroke{outline.front().position};
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Point from = outline[i].position;
        const Point to = outline[i + 1].position;
        const auto velocityAt = [&](std::size_t knot) {
            // At an end or a corner the velocity comes from this segment alone, so the two sides
            // of a corner differ and the line breaks there.
            if (knot == 0 || knot + 1 == outline.size() || outline[knot].isCorner) {
                return to - from + Perpendicular(to - from) * Normal(BOW) * m_sloppiness;
            }
            const Point here = outline[knot].position;
            // Both segments at a smooth knot get the same heading, so the line passes without a
            // kink. Where the path runs straight on, the unit vectors add up to length 2 and the
            // speed is 1.1 times the distance.
            const Point heading =
                Direction(outline[knot - 1].position, here) + Direction(here, outline[knot + 1].position);
            return heading * ROUNDNESS * glm::distance(from, to);
        };
        const Point leaving = velocityAt(i);
        const Point arriving = velocityAt(i + 1);
        for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
            stroke.push_back(Hermite(from, leaving, to, arriving, static_cast<float>(step) / STEPS_PER_CURVE));
        }
    }
    return stroke;
}

void Handwriter::Warp(Drawing& drawing) {
    for (int wave = 0; wave < WARP_WAVES; ++wave) {
        const Point frequency{Normal(WARP_FREQUENCY), Normal(WARP_FREQUENCY)};
        const float phase = Between(0, 2 * std::numbers::pi_v<float>);
        const Point swing = Offset(WARP);
        // The shift depends only on where a point lies, so strokes that meet still meet
        // afterwards.
        Transform(drawing, [&](Point point) { return point + swing * std::sin(glm::dot(frequency, point) + phase); });
    }
}

void Handwriter::Lean(Drawing& drawing) {
    // The exponential keeps the width factor positive. Normal stays within three deviations, which
    // holds the factor between about 0.55 and 1.82.
    const float width = std::exp(Normal(LOG_WIDTH));
    const float slant = m_isRuled ? 0 : MEAN_SLANT + Normal(SLANT);
    const float turn = m_isRuled ? 0 : Normal(TURN);
    Transform(drawing, [&](Point point) {
        const Point slanted(point.x * width + point.y * slant, point.y);
        return slanted * std::cos(turn) + Perpendicular(slanted) * std::sin(turn);
    });
}

void Handwriter::Shake(Drawing& drawing) {
    const float tremor = Between(0, TREMOR);
    Transform(drawing, [&](Point point) { return point + Offset(tremor); });
}

}  // namespace Letters
