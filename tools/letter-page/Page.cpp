/*
 * Turns pen strokes into a texture cropped around them: the drawing is centred on the page, its
 * bounds set the crop, and each segment is inked relative to the crop's corner.
 */
#include "letter-page/Page.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/Texture2D.h"
#include "painting/kit/PaintBounds.h"

namespace Letters {
namespace {

using Engine::Color32;
using Engine::Picture;

const Point PAGE_SIZE(ImageRecognition::SIGNATURE_PAGE_WIDTH, ImageRecognition::SIGNATURE_PAGE_HEIGHT);

/// Blackens every pixel whose centre is within `radius` of the segment.
void InkSegment(Picture& pixels, Point from, Point to, float radius) {
    const glm::ivec2 first = glm::max(glm::min(from, to) - radius, Point(0));
    const glm::ivec2 last = glm::min(glm::max(from, to) + radius, Point(pixels.Width - 1, pixels.Height - 1));
    const Point along = to - from;
    // The dot product with this is the share of the way along the segment: from (0,0) to (10,0),
    // offset (5,3) gives 0.5 and lies 3 away. A segment without length would divide by zero; a
    // zero share leaves a round dot.
    const Point sharePerPixel = from == to ? Point(0) : along / glm::dot(along, along);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Point offset = Point(x, y) + 0.5f - from;
            const Point away = offset - along * std::clamp(glm::dot(offset, sharePerPixel), 0.0f, 1.0f);
            if (glm::dot(away, away) <= radius * radius) {
                pixels.At(x, y) = Color32{0, 0, 0, 255};
            }
        }
    }
}

void CentreOnPage(Drawing& drawing) {
    const Bounds bounds = BoundsOf(drawing);
    const Point overflow = bounds.Size() / PAGE_SIZE;
    // One factor for both axes keeps the proportions: twice the page's width halves the height
    // too. The 1 keeps small drawings from being enlarged.
    const float shrink = std::max({1.0f, overflow.x, overflow.y});
    Transform(drawing, [&](Point point) { return (point - bounds.Centre()) / shrink + PAGE_SIZE / 2.0f; });
}

}  // namespace

std::shared_ptr<Engine::Texture2D> WriteOnPage(Drawing drawing, float penWidth) {
    CentreOnPage(drawing);
    const Bounds bounds = BoundsOf(drawing);
    TuschWerk::PaintBounds crop;
    crop.Grow(bounds.min, PAGE_SIZE);
    crop.Grow(bounds.max, PAGE_SIZE);

    const Point corner(crop.XMin, crop.YMin);
    Picture pixels(crop.Width(), crop.Height());
    for (const Stroke& stroke : drawing) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            // The first point is joined to itself, so that a stroke of one point still leaves a
            // dot.
            InkSegment(pixels, stroke[i == 0 ? 0 : i - 1] - corner, stroke[i] - corner, penWidth / 2);
        }
    }
    return std::make_shared<Engine::Texture2D>(std::move(pixels));
}

}  // namespace Letters
