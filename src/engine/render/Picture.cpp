#include "engine/render/Picture.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int CHANNELS = 4;
static_assert(sizeof(Color32) == CHANNELS);

/// Files keep their top row first.
std::vector<Color32> FlipRows(const Color32* pixels, int width, int height) {
    std::vector<Color32> flipped;
    flipped.reserve(static_cast<size_t>(width) * height);
    for (int y = height - 1; y >= 0; --y) {
        const Color32* row = pixels + static_cast<size_t>(y) * width;
        flipped.insert(flipped.end(), row, row + width);
    }
    return flipped;
}

/// The encoders' output callback; `bytes` is a Bytes.
void Append(void* bytes, void* data, int size) {
    std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(bytes)));
}

/// The decoder knows more formats than these two, and is lenient with some that are cut short.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 2> PNG_START{0x89, 'P'};
    constexpr std::array<std::uint8_t, 2> JPEG_START{0xFF, 0xD8};
    return bytes.size() > 2 &&
           (std::ranges::equal(bytes.first(2), PNG_START) || std::ranges::equal(bytes.first(2), JPEG_START));
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(X, other.X);
    const int bottom = std::max(Y, other.Y);
    const PixelRect shared{left, bottom, std::min(X + Width, other.X + other.Width) - left,
                           std::min(Y + Height, other.Y + other.Height) - bottom};
    return shared.IsEmpty() ? PixelRect{} : shared;
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() ? other : *this;
    }
    const int left = std::min(X, other.X);
    const int bottom = std::min(Y, other.Y);
    return {left, bottom, std::max(X + Width, other.X + other.Width) - left,
            std::max(Y + Height, other.Y + other.Height) - bottom};
}

Picture::Picture(int width, int height, Color32 fill) : Width(width), Height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(fmt::format("A picture cannot be {}x{}", width, height));
    }
    Pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes) {
    if (!IsPngOrJpeg(bytes)) {
        return std::nullopt;
    }
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &picture.Width, &picture.Height, nullptr,
                              CHANNELS),
        stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    picture.Pixels = FlipRows(reinterpret_cast<const Color32*>(decoded.get()), picture.Width, picture.Height);
    return picture;
}

std::optional<IVec2> Picture::SizeOf(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> PNG_END{'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    constexpr std::array<std::uint8_t, 2> JPEG_END{0xFF, 0xD9};
    const bool isPng = bytes.size() > PNG_END.size() && bytes[0] == 0x89;
    const bool ends = isPng
                          ? std::ranges::equal(bytes.last(PNG_END.size()), PNG_END)
                          : bytes.size() > JPEG_END.size() && std::ranges::equal(bytes.last(JPEG_END.size()), JPEG_END);
    IVec2 size;
    if (!IsPngOrJpeg(bytes) || !ends ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        return std::nullopt;
    }
    return size;
}

Picture Picture::Load(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    auto picture = bytes ? Decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}) : std::nullopt;
    if (!picture) {
        throw std::runtime_error(fmt::format("{}: the picture is {}", file.string(), bytes ? "damaged" : "missing"));
    }
    return std::move(*picture);
}

Bytes Picture::EncodePng() const {
    Bytes bytes;
    stbi_write_png_to_func(Append, &bytes, Width, Height, CHANNELS, FlipRows(Pixels.data(), Width, Height).data(),
                           Width * CHANNELS);
    return bytes;
}

Bytes Picture::EncodeJpeg(int quality) const {
    Bytes bytes;
    stbi_write_jpg_to_func(Append, &bytes, Width, Height, CHANNELS, FlipRows(Pixels.data(), Width, Height).data(),
                           quality);
    return bytes;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Bytes bytes = EncodePng();
    Files::Replace(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace Engine
