#include "bake/picture/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "bake/GlibError.h"
#include "bake/picture/Painter.h"

namespace Bake {

namespace {

constexpr double WOBBLE_MARGIN = 3;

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
    const RsvgRectangle viewport = Viewport(m_viewBox);
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Load(m_document).get(), "#_drawing", &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    if (ink.width <= 0 || ink.height <= 0) {
        throw std::runtime_error("a part draws nothing; give it a data-box if it is meant to be clear");
    }
    const double left = std::floor(ink.x) - WOBBLE_MARGIN;
    const double top = std::floor(ink.y) - WOBBLE_MARGIN;
    return {left, top, std::ceil(ink.x + ink.width) + WOBBLE_MARGIN - left,
            std::ceil(ink.y + ink.height) + WOBBLE_MARGIN - top};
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
