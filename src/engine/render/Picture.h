#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Math.h"

namespace Engine {

/// A rectangle of whole pixels, measured from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    std::int64_t PixelCount() const { return std::int64_t{Width} * Height; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool Contains(const PixelRect& other) const { return Intersection(other) == other; }
    bool operator==(const PixelRect&) const = default;
};

/// Calls `each` with each of at most four rectangles that together make `area` without `hole`.
template <typename Each>
void ForEachAround(const PixelRect& area, const PixelRect& hole, const Each& each) {
    const PixelRect cut = area.Intersection(hole);
    if (cut.IsEmpty()) {
        each(area);
        return;
    }
    const int areaTop = area.Y + area.Height;
    const int cutTop = cut.Y + cut.Height;
    const std::array<PixelRect, 4> around{
        PixelRect{area.X, area.Y, area.Width, cut.Y - area.Y},
        PixelRect{area.X, cutTop, area.Width, areaTop - cutTop},
        PixelRect{area.X, cut.Y, cut.X - area.X, cut.Height},
        PixelRect{cut.X + cut.Width, cut.Y, area.X + area.Width - cut.X - cut.Width, cut.Height},
    };
    for (const PixelRect& part : around) {
        if (!part.IsEmpty()) {
            each(part);
        }
    }
}

/// A few rectangles that hold all that is added to them, and never meet: a pixel lies in one of them at most, so
/// work done in each in turn does each pixel once. Far-apart areas stay apart, as a change at the edge of the screen
/// and another in the middle, while the bounds of both would take in most of the screen.
class PixelRects {
public:
    static constexpr std::size_t MOST = 4;

    PixelRects() = default;
    explicit PixelRects(const PixelRect& rect) { Add(rect); }

    /// A rectangle that meets (or touches) one held joins it. With no room left, it joins the one that grows least.
    void Add(PixelRect rect);
    void Add(const PixelRects& other);
    /// Lets go of those that lie wholly within `area`.
    void RemoveWithin(const PixelRect& area);

    std::span<const PixelRect> Rects() const { return std::span(m_rects).first(m_count); }
    bool IsEmpty() const { return m_count == 0; }
    std::int64_t PixelCount() const;
    PixelRect Bounds() const;

private:
    std::array<PixelRect, MOST> m_rects{};
    std::size_t m_count = 0;
};

/// Pixels in main memory: straight (not premultiplied) alpha, bottom row first.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    Picture() = default;
    Picture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    Color32& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Color32& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    /// Reads PNG or JPEG bytes; none when they are damaged or cut short.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);
    /// The size that PNG or JPEG bytes state, from their header, when they also end as such a file does; none
    /// otherwise. It is far quicker than decoding them, and refuses bytes that are cut short.
    static std::optional<IVec2> SizeOf(std::span<const std::uint8_t> bytes);
    /// The same for a file, reading only its first and last few bytes when its header lies among them.
    static std::optional<IVec2> SizeOf(const Files::OpenFile& file);
    /// Reads a PNG or JPEG file. Throws an error that names the file.
    static Picture Load(const std::filesystem::path& file);

    std::vector<std::uint8_t> EncodePng() const;
    /// Quality runs from 1 to 100. Alpha is dropped.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;
    /// Replaces the file, making its folder if need be. Throws when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
