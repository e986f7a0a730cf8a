/*
 * Renders shots to frames and hands them over one by one, in order. RenderFilm paints the layers
 * of a shot once into Cels. For each frame RenderFrame then sets up the camera, and each Cel draws
 * its bitmap moved, bobbing and partly shown. Layer positions are in page units throughout, and
 * only the bitmaps and the final frame count in pixels. The last frame of a shot is kept to
 * dissolve into the next.
 */
#include "bake/cinema/Film.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/picture/Painter.h"

namespace Bake {

namespace {

constexpr double DISSOLVE_SECONDS = 0.9;
constexpr double LAYER_SCALE = 0.5;  ///< Pixels a page unit: a little finer than the film, to allow for the zoom.
constexpr double PAGE_BLEED = 400;   ///< How far off the page a layer is kept, for it to move in.
constexpr float WET_EDGE = 0.12f;    ///< The soft rim of spreading paint, as a share of its whole way.

// From 2 to 4 seconds, a time of 3 gives 0.5. When the end is not after the start, this is a
// switch from 0 to 1 at the start, which avoids a division by zero.
double Progress(double time, double start, double end) {
    return end > start ? std::clamp((time - start) / (end - start), 0.0, 1.0) : time >= start;
}

// Starts and ends slowly: 0.25 becomes about 0.15, 0.5 stays, and 0 and 1 are kept exactly enough
// for the tests against them.
double EaseInOut(double amount) { return (1 - std::cos(amount * std::numbers::pi)) / 2; }

/// A layer's drawing, painted once for all the frames of its shot.
class Cel {
public:
    explicit Cel(const Layer& layer)
        : m_layer(layer),
          m_area(AreaOf(layer.drawing)),
          m_bitmap(layer.drawing.Paint(m_area, LAYER_SCALE, Look::Gouache)) {
        if (layer.spreadFrom) {
            MeasureSpread(*layer.spreadFrom);
        }
    }

    void Draw(cairo_t* page, double time, double shotSeconds) {
        const double shown = EaseInOut(Progress(time, m_layer.appear[0], m_layer.appear[1]));
        if (shown <= 0) {
            return;
        }
        std::optional<Bitmap> wet;
        // Once fully shown, the bitmap is used as it is, which spares a copy for each remaining
        // frame.
        if (m_layer.spreadFrom && shown < 1) {
            wet = Spread(static_cast<float>(shown));
        }
        const auto [height, period] = m_layer.bob;
        // A period of zero means no bobbing, and must not reach the division.
        const double bob = period > 0 ? height * std::sin(2 * std::numbers::pi * time / period) : 0;
        const double along = time / shotSeconds;
        const Painter source(wet ? *wet : m_bitmap);
        cairo_save(page);
        // Moves before scaling, so the offsets count in page units. The scale of 1 / 0.5 = 2 then
        // brings the bitmap's pixels back to page size. Layers move at an even pace, unlike the
        // camera.
        cairo_translate(page, m_area.left + std::lerp(m_layer.from[0], m_layer.to[0], along),
                        m_area.top + std::lerp(m_layer.from[1], m_layer.to[1], along) + bob);
        cairo_scale(page, 1 / LAYER_SCALE, 1 / LAYER_SCALE);
        cairo_set_source_surface(page, source.Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(page), CAIRO_FILTER_BILINEAR);
        // Spreading paint already has its transparency in its pixels, so fading it as well would
        // apply `shown` twice.
        cairo_paint_with_alpha(page, wet ? 1 : shown);
        cairo_restore(page);
    }

private:
    static Box AreaOf(const Drawing& drawing) {
        const Box bounds = drawing.Bounds();
        // Cuts the drawing to the page and its bleed. Bounds from -1000 to 300 keep -400 to 300, a
        // width of 700.
        const double left = std::max(bounds.left, -PAGE_BLEED);
        const double top = std::max(bounds.top, -PAGE_BLEED);
        return {left, top, std::min(bounds.left + bounds.width, FILM_PAGE.width + PAGE_BLEED) - left,
                std::min(bounds.top + bounds.height, FILM_PAGE.height + PAGE_BLEED) - top};
    }

    void MeasureSpread(std::array<double, 2> origin) {
        for (int y = 0; y < m_bitmap.Height(); ++y) {
            for (int x = 0; x < m_bitmap.Width(); ++x) {
                const double distance =
                    std::hypot(m_area.left + x / LAYER_SCALE - origin[0], m_area.top + y / LAYER_SCALE - origin[1]);
                const float fingers = 0.22f * Noise(x / 70.0f, y / 70.0f, 1) + 0.07f * Noise(x / 14.0f, y / 14.0f, 2);
                // The noise stretches the distance unevenly, so the front runs in fingers instead
                // of a circle. Pixels are added row by row, the order in which Spread reads them.
                m_arrival.push_back(static_cast<float>(distance) * (1 + fingers));
            }
        }
        // Dividing by the latest arrival makes the last pixel's time 1, whatever the size of the
        // layer.
        const float latest = std::ranges::max(m_arrival);
        for (float& arrival : m_arrival) {
            arrival /= latest;
        }
    }

    Bitmap Spread(float progress) const {
        Bitmap wet = m_bitmap;
        for (size_t index = 0; Pixel & pixel : wet.Pixels()) {
            // At a progress of 0.5 the front stands at 0.56: a pixel with arrival 0.5 is half
            // soaked, one at 0.44 fully, and one beyond 0.56 not at all. The factor 1 + WET_EDGE
            // lets the last pixel, at 1, be fully soaked when progress reaches 1.
            const float soaked = (progress * (1 + WET_EDGE) - m_arrival[index++]) / WET_EDGE;
            pixel = Mix({}, pixel, std::clamp(soaked, 0.0f, 1.0f));
        }
        return wet;
    }

    const Layer& m_layer;
    Box m_area;
    Bitmap m_bitmap;
    std::vector<float> m_arrival;  ///< For each pixel, from 0 to 1: when the spreading paint gets there.
};

Bitmap RenderFrame(const Shot& shot, std::vector<Cel>& cels, double time) {
    const double along = EaseInOut(time / shot.seconds);
    // A zoom below 1 would show more than the page, and would also turn the bounds of the clamp
    // below around.
    const double zoom = std::max(1.0, std::lerp(shot.from[2], shot.to[2], along));
    const auto corner = [&](int axis, double pageSize) {
        const double seen = pageSize / zoom;
        // From and To give the centre of the view, and this finds its corner. On a page 1000 wide
        // at zoom 2, 500 are seen: a centre at 100 asks for -150 and gets 0, so the view stays on
        // the page.
        return std::clamp(std::lerp(shot.from[axis], shot.to[axis], along) - seen / 2, 0.0, pageSize - seen);
    };
    Bitmap frame(FILM_WIDTH, FILM_HEIGHT);
    const Painter painter(frame);
    const double scale = zoom * FILM_WIDTH / FILM_PAGE.width;
    cairo_scale(painter.Context(), scale, scale);
    cairo_translate(painter.Context(), -corner(0, FILM_PAGE.width), -corner(1, FILM_PAGE.height));
    // Later layers cover earlier ones.
    for (Cel& cel : cels) {
        cel.Draw(painter.Context(), time, shot.seconds);
    }
    return frame;
}

}  // namespace

void RenderFilm(const std::vector<Shot>& shots, const std::function<void(const Bitmap&)>& onFrame) {
    std::optional<Bitmap> previousShot;
    for (const Shot& shot : shots) {
        // The Cels refer to the layers of `shots`, which must stay in place while they are drawn.
        std::vector<Cel> cels(shot.layers.begin(), shot.layers.end());
        const long frameCount = std::lround(shot.seconds * FRAMES_PER_SECOND);
        for (long number = 0; number < frameCount; ++number) {
            const double time = static_cast<double>(number) / FRAMES_PER_SECOND;
            Bitmap frame = RenderFrame(shot, cels, time);
            // The old shot stands still while the new one already plays beneath, so a dissolve
            // adds no time to the film. Halfway, at 0.45 seconds, both count equally.
            if (previousShot && time < DISSOLVE_SECONDS) {
                const auto amount = static_cast<float>(EaseInOut(time / DISSOLVE_SECONDS));
                std::ranges::transform(previousShot->Pixels(), frame.Pixels(), frame.Pixels().begin(),
                                       [&](Pixel before, Pixel now) { return Mix(before, now, amount); });
            }
            onFrame(frame);
            // The frame is moved away only after onFrame has had it. A shot that rounds to no
            // frames leaves the earlier picture in place for the next dissolve.
            if (number == frameCount - 1) {
                previousShot = std::move(frame);
            }
        }
    }
}

}  // namespace Bake
