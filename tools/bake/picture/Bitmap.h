#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Bake {

/// A pixel with premultiplied alpha, laid out as Cairo's ARGB32 is on a little-endian machine.
struct Pixel {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t alpha = 0;
};

/// `front` laid over `back`.
Pixel Over(Pixel front, Pixel back);

/// Goes from `from` at 0 to `to` at 1.
Pixel Mix(Pixel from, Pixel to, float amount);

/// A picture in memory. As in SVG, the first row is the top one.
class Bitmap {
public:
    /// Transparent. Throws when a side is zero or larger than a texture may be.
    Bitmap(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    Pixel At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    std::vector<Pixel>& Pixels() { return m_pixels; }
    const std::vector<Pixel>& Pixels() const { return m_pixels; }

    /// A bilinear read with pixel centres at whole numbers. The edge pixels go on for ever.
    Pixel Sample(float x, float y) const;

    /// Writes straight alpha. Clear pixels beside a shape take its colour, so that filtering leaves no dark fringe.
    void SavePng(const std::filesystem::path& file) const;

private:
    Pixel StrongestNeighbour(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

}  // namespace Bake
