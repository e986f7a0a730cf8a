/*
 * Does 8-bit arithmetic on premultiplied pixels, and reads and saves pictures made of them. Sample
 * blends the four pixels around a point through Mix; as their colours are premultiplied, clear
 * pixels add none of their own. Saving goes through a second bitmap with straight alpha, because
 * that is what PNG stores.
 */
#include "bake/picture/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>

namespace Bake {

namespace {

constexpr int LARGEST_SIDE = 8192;
constexpr int OPAQUE = 255;

// Alpha 0 would divide by zero and 255 changes nothing, so both return early. Others round to the
// nearest: a channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
Pixel Unpremultiplied(Pixel pixel) {
    if (pixel.alpha == 0 || pixel.alpha == OPAQUE) {
        return pixel;
    }
    const auto divide = [&](int channel) {
        return static_cast<uint8_t>(std::min(OPAQUE, (channel * OPAQUE + pixel.alpha / 2) / pixel.alpha));
    };
    return {divide(pixel.blue), divide(pixel.green), divide(pixel.red), pixel.alpha};
}

}  // namespace

// White at alpha 128 over opaque black leaves a rest of 127, which gives colour 128 and alpha 128
// + 127 = 255.
Pixel Over(Pixel front, Pixel back) {
    const int rest = OPAQUE - front.alpha;
    const auto add = [&](int top, int bottom) {
        return static_cast<uint8_t>(std::min(OPAQUE, top + (bottom * rest + OPAQUE / 2) / OPAQUE));
    };
    return {add(front.blue, back.blue), add(front.green, back.green), add(front.red, back.red),
            add(front.alpha, back.alpha)};
}

Pixel Mix(Pixel from, Pixel to, float amount) {
    // The weight runs from 0 to 256, not 255, so that an amount of 1 gives exactly `to`. The
    // amount must lie from 0 to 1. At 0.25 the weight is 64, and 100 mixed with 200 gives 125.
    const int weight = static_cast<int>(amount * 256);
    const auto mix = [&](int first, int second) {
        return static_cast<uint8_t>((first * (256 - weight) + second * weight + 128) >> 8);
    };
    return {mix(from.blue, to.blue), mix(from.green, to.green), mix(from.red, to.red), mix(from.alpha, to.alpha)};
}

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
        throw std::runtime_error(fmt::format("a picture cannot be {} by {} pixels", width, height));
    }
    m_pixels.resize(static_cast<size_t>(width) * height);
}

Pixel Bitmap::Sample(float x, float y) const {
    // Clamping comes first: it makes the casts below round down and keeps all four reads inside
    // the picture.
    x = std::clamp(x, 0.0f, m_width - 1.0f);
    y = std::clamp(y, 0.0f, m_height - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, m_width - 1);
    const int bottom = std::min(top + 1, m_height - 1);
    return Mix(Mix(At(left, top), At(right, top), x - left), Mix(At(left, bottom), At(right, bottom), x - left),
               y - top);
}

// Of equally strong pixels the first in row order wins. When all of them are clear, the result is
// a clear black pixel.
Pixel Bitmap::StrongestNeighbour(int x, int y) const {
    Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column) {
            if (At(column, row).alpha > strongest.alpha) {
                strongest = At(column, row);
            }
        }
    }
    return strongest;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Bitmap straight(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Pixel pixel = At(x, y);
            straight.At(x, y) = Unpremultiplied(pixel.alpha > 0 ? pixel : StrongestNeighbour(x, y));
            // A borrowed neighbour brings its own alpha along, so the pixel's own is put back.
            straight.At(x, y).alpha = pixel.alpha;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = m_width;
    image.height = m_height;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.m_pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

}  // namespace Bake
