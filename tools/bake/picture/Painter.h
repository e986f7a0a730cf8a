#pragma once

#include <cairo.h>

#include <memory>

#include "bake/picture/Bitmap.h"

namespace Bake {

/// Lets Cairo draw on a bitmap, or read from it. The bitmap must outlive the painter.
class Painter {
public:
    explicit Painter(Bitmap& bitmap)
        : m_surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels().data()),
                                                        CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(),
                                                        bitmap.Width() * static_cast<int>(sizeof(Pixel))),
                    &cairo_surface_destroy),
          m_context(cairo_create(m_surface.get()), &cairo_destroy) {}

    cairo_surface_t* Surface() const { return m_surface.get(); }
    cairo_t* Context() const { return m_context.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

}  // namespace Bake
