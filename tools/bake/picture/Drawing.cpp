#include "bake/picture/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <optional>

#include "bake/GlibError.h"
#include "bake/picture/Painter.h"

namespace Bake {

namespace {

/// Room for the look's wobble, which moves paint by up to two pixels, beyond what was drawn.
constexpr double WOBBLE_MARGIN = 3;
/// How far beyond the geometry to look for drawn pixels at first, and how wide a look may grow.
constexpr double SEARCH_MARGIN = 16;
constexpr double LARGEST_SEARCH = 8192;

/// The pixels that are not clear, from the first to one past the last.
struct PixelBox {
    int left, top, right, bottom;

    bool TouchesEdge(Box search) const {
        return left == 0 || top == 0 || right == static_cast<int>(search.width) ||
               bottom == static_cast<int>(search.height);
    }
};

std::optional<PixelBox> DrawnPixels(const Bitmap& bitmap) {
    std::optional<PixelBox> drawn;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).alpha == 0) {
                continue;
            }
            if (!drawn) {
                drawn = PixelBox{x, y, x + 1, y + 1};
            }
            drawn->left = std::min(drawn->left, x);
            drawn->right = std::max(drawn->right, x + 1);
            drawn->bottom = y + 1;
        }
    }
    return drawn;
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Handle Load(const std::string& document) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  &g_object_unref);
    ThrowIfSet(error);
    return handle;
}

RsvgRectangle Viewport(Box viewBox) { return {viewBox.left, viewBox.top, viewBox.width, viewBox.height}; }

/// Wraps the document in one that shows `area`. Moving Cairo's origin would not do: librsvg cuts whatever has an
/// opacity or a filter at the edges of the outermost view box.
std::string Framed(const std::string& document, Box viewBox, Box area) {
    constexpr std::string_view OPENING = "<svg";
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)"
                       R"(<svg x="{}" y="{}" width="{}" height="{}"{}</svg>)",
                       area.left, area.top, area.width, area.height, viewBox.left, viewBox.top, viewBox.width,
                       viewBox.height, document.substr(OPENING.size()));
}

int ToPixels(double units, double scale) { return static_cast<int>(std::lround(units * scale)); }

}  // namespace

Drawing::Drawing(std::string document, Box viewBox) : m_document(std::move(document)), m_viewBox(viewBox) {}

Box Drawing::Bounds() const {
    // The shapes' geometry only says where to look: it counts what draws nothing, such as a clear shape or the
    // handles of a curve, and it leaves out what a filter spreads. The crop is what the pixels show.
    const RsvgRectangle viewport = Viewport(m_viewBox);
    RsvgRectangle geometry{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Load(m_document).get(), "#_drawing", &viewport, &geometry, nullptr, &error);
    ThrowIfSet(error);
    if (geometry.width > 0 && geometry.height > 0) {
        for (double reach = SEARCH_MARGIN;; reach *= 4) {
            const double left = std::floor(geometry.x) - reach;
            const double top = std::floor(geometry.y) - reach;
            const Box search{left, top, std::ceil(geometry.x + geometry.width) + reach - left,
                             std::ceil(geometry.y + geometry.height) + reach - top};
            const std::optional<PixelBox> drawn = DrawnPixels(Paint(search, 1, Look::Clean));
            const bool mayGoOn = std::max(search.width, search.height) + 6 * reach <= LARGEST_SEARCH;
            if (!drawn) {
                break;
            }
            if (!drawn->TouchesEdge(search) || !mayGoOn) {
                return {left + drawn->left - WOBBLE_MARGIN, top + drawn->top - WOBBLE_MARGIN,
                        drawn->right - drawn->left + 2 * WOBBLE_MARGIN, drawn->bottom - drawn->top + 2 * WOBBLE_MARGIN};
            }
        }
    }
    throw std::runtime_error("a part draws nothing; give it a data-box if it is meant to be clear");
}

Bitmap Drawing::Paint(Box area, double scale, Look look) const {
    Bitmap bitmap(ToPixels(area.width, scale), ToPixels(area.height, scale));
    const Painter painter(bitmap);
    const Handle handle = Load(Framed(m_document, m_viewBox, area));
    GError* error = nullptr;
    if (look == Look::Map) {
        constexpr std::string_view CRISP = "* { shape-rendering: crispEdges }";
        rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(CRISP.data()), CRISP.size(), &error);
        ThrowIfSet(error);
    }
    const RsvgRectangle viewport = {0, 0, area.width * scale, area.height * scale};
    rsvg_handle_render_document(handle.get(), painter.Context(), &viewport, &error);
    ThrowIfSet(error);
    ApplyLook(bitmap, look, ToPixels(area.left, scale), ToPixels(area.top, scale));
    return bitmap;
}

}  // namespace Bake
