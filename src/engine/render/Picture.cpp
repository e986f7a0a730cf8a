#include "engine/render/Picture.h"

#include <fmt/format.h>
#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/system/JobHandle.h"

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

/// A PNG is written in bands of rows that are compressed at once, each on a worker, into one stream: a painted page
/// is saved in a few milliseconds, so a save that waits for it does not hold up a frame.
constexpr int ROWS_PER_BAND = 64;
/// Fast, and still smaller than the slower general-purpose writer's output for painted pictures.
constexpr int COMPRESSION_LEVEL = 1;
constexpr int RAW_DEFLATE_WINDOW = -15;
constexpr int MEMORY_LEVEL = 8;
constexpr std::uint8_t FILTER_SUB = 1;
/// What a band that does not end the stream adds beyond the bound for a whole stream.
constexpr std::size_t FLUSH_MARKER_BYTES = 8;
constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t BIT_DEPTH = 8;
constexpr std::uint8_t COLOUR_TYPE_RGBA = 6;
/// The first two bytes of a zlib stream with a 32 KiB window and the fastest compression.
constexpr std::array<std::uint8_t, 2> ZLIB_HEADER{0x78, 0x01};

void AppendBigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void AppendChunk(Bytes& png, std::string_view type, std::span<const std::uint8_t> data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    AppendBigEndian(png,
                    static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

/// The rows of one band, top row first, each with the filter that subtracts the pixel on its left: a painting's
/// flat areas become runs of zeros.
Bytes FilteredRows(const Picture& picture, int firstRow, int rowCount) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * CHANNELS;
    Bytes rows((rowBytes + 1) * rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(picture.Pixels.data()) +
                             static_cast<std::size_t>(picture.Height - 1 - firstRow - row) * rowBytes;
        std::uint8_t* out = &rows[row * (rowBytes + 1)];
        out[0] = FILTER_SUB;
        for (std::size_t index = 0; index < rowBytes; ++index) {
            out[index + 1] =
                static_cast<std::uint8_t>(pixels[index] - (index >= CHANNELS ? pixels[index - CHANNELS] : 0));
        }
    }
    return rows;
}

/// Raw deflate data for one band. Every band but the last ends on a byte boundary without closing the stream, so the
/// bands can simply follow one another.
Bytes Deflated(std::span<const std::uint8_t> rows, bool isLast) {
    z_stream stream{};
    if (deflateInit2(&stream, COMPRESSION_LEVEL, Z_DEFLATED, RAW_DEFLATE_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    Bytes out(deflateBound(&stream, static_cast<uLong>(rows.size())) + FLUSH_MARKER_BYTES);
    stream.next_in = const_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, isLast ? Z_FINISH : Z_SYNC_FLUSH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != (isLast ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) {
        throw std::runtime_error("The picture could not be compressed");
    }
    return out;
}

/// The encoders' output callback; `bytes` is a Bytes.
void Append(void* bytes, void* data, int size) {
    std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(bytes)));
}

/// The PNG bytes that the decoder has not read yet.
struct PngSource {
    std::span<const std::uint8_t> bytes;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size()) {
        png_error(png, "cut short");
    }
    std::memcpy(out, source.bytes.data(), count);
    source.bytes = source.bytes.subspan(count);
}

/// Damage is told by the result, not on the console.
void FailPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnorePngWarning(png_structp, png_const_charp) {}

/// Reads PNG bytes row by row straight into the picture, bottom row first, as eight-bit RGBA whatever the file's
/// format. A picture decoded whole and then turned over would be held twice, and its rows once more before they are
/// unfiltered: with a room's faces and sprites decoding at once, that is tens of megabytes. As the JPEG decoder does,
/// it ignores the file's gamma and checksums. False when the bytes are damaged or cut short.
bool DecodePng(std::span<const std::uint8_t> bytes, Picture& picture) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource source{bytes};
    // Nothing here that needs destroying is made after this point, so leaving by the jump skips nothing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadPngBytes);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_set_expand(png);  // Palettes, grey under eight bits and transparency chunks become full channels.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * CHANNELS) {
        png_error(png, "not eight-bit RGBA after the conversions");
    }
    picture.Width = width;
    picture.Height = height;
    picture.Pixels.resize(static_cast<std::size_t>(width) * height);
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < height; ++row) {
            png_read_row(png, reinterpret_cast<png_bytep>(&picture.At(0, height - 1 - row)), nullptr);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> start) {
    return bytes.size() > start.size() && std::ranges::equal(bytes.first(start.size()), start);
}

bool IsPng(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 2> PNG_START{0x89, 'P'};
    return StartsWith(bytes, PNG_START);
}

/// The decoder knows more formats than these two, and is lenient with some that are cut short.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 2> JPEG_START{0xFF, 0xD8};
    return IsPng(bytes) || StartsWith(bytes, JPEG_START);
}

/// Enough for the header of every picture that the game ships; one whose size is stated further in is read whole.
constexpr std::size_t HEAD_BYTES = 4096;
constexpr std::array<std::uint8_t, 8> PNG_END{'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
constexpr std::array<std::uint8_t, 2> JPEG_END{0xFF, 0xD9};
constexpr std::size_t TAIL_BYTES = PNG_END.size();

std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

/// The size from a file's first bytes, when its last bytes end it as such a picture does. Both may be the whole file.
std::optional<IVec2> SizeFrom(std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail) {
    const bool isPng = head.size() > PNG_END.size() && IsPng(head);
    const bool ends = isPng ? std::ranges::equal(tail.last(PNG_END.size()), PNG_END)
                            : tail.size() > JPEG_END.size() && std::ranges::equal(tail.last(JPEG_END.size()), JPEG_END);
    IVec2 size;
    if (!IsPngOrJpeg(head) || !ends ||
        !stbi_info_from_memory(head.data(), static_cast<int>(head.size()), &size.x, &size.y, nullptr)) {
        return std::nullopt;
    }
    return size;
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

void PixelRects::Add(PixelRect rect) {
    if (rect.IsEmpty()) {
        return;
    }
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        std::size_t closest = 0;
        for (std::size_t index = 0; index < m_count; ++index) {
            const PixelRect grown{rect.X - 1, rect.Y - 1, rect.Width + 2, rect.Height + 2};
            if (!grown.Intersection(m_rects[index]).IsEmpty()) {
                closest = index;
                isJoined = true;
                break;
            }
            const auto growth = [&](std::size_t other) {
                return rect.Union(m_rects[other]).PixelCount() - m_rects[other].PixelCount();
            };
            closest = growth(index) < growth(closest) ? index : closest;
        }
        if (isJoined || m_count == MOST) {
            rect = rect.Union(m_rects[closest]);
            m_rects[closest] = m_rects[--m_count];
            isJoined = true;
        }
    }
    m_rects[m_count++] = rect;
}

void PixelRects::Add(const PixelRects& other) {
    for (const PixelRect& rect : other.Rects()) {
        Add(rect);
    }
}

void PixelRects::RemoveWithin(const PixelRect& area) {
    for (std::size_t index = 0; index < m_count;) {
        if (area.Contains(m_rects[index])) {
            m_rects[index] = m_rects[--m_count];
        } else {
            ++index;
        }
    }
}

std::int64_t PixelRects::PixelCount() const {
    std::int64_t count = 0;
    for (const PixelRect& rect : Rects()) {
        count += rect.PixelCount();
    }
    return count;
}

PixelRect PixelRects::Bounds() const {
    PixelRect bounds;
    for (const PixelRect& rect : Rects()) {
        bounds = bounds.Union(rect);
    }
    return bounds;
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
    if (IsPng(bytes)) {
        return DecodePng(bytes, picture) ? std::optional(std::move(picture)) : std::nullopt;
    }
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

std::optional<IVec2> Picture::SizeOf(std::span<const std::uint8_t> bytes) { return SizeFrom(bytes, bytes); }

std::optional<IVec2> Picture::SizeOf(const Files::OpenFile& file) {
    if (file.Size() > HEAD_BYTES + TAIL_BYTES) {
        const auto head = file.Read(0, HEAD_BYTES);
        const auto tail = file.Read(file.Size() - TAIL_BYTES, TAIL_BYTES);
        if (!head || !tail) {
            return std::nullopt;
        }
        if (const auto size = SizeFrom(AsBytes(*head), AsBytes(*tail))) {
            return size;
        }
    }
    const auto bytes = file.ReadAll();
    return bytes ? SizeOf(AsBytes(*bytes)) : std::nullopt;
}

Picture Picture::Load(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    auto picture = bytes ? Decode(AsBytes(*bytes)) : std::nullopt;
    if (!picture) {
        throw std::runtime_error(fmt::format("{}: the picture is {}", file.string(), bytes ? "damaged" : "missing"));
    }
    return std::move(*picture);
}

Bytes Picture::EncodePng() const {
    const int bandCount = std::max(1, (Height + ROWS_PER_BAND - 1) / ROWS_PER_BAND);
    std::vector<Bytes> bands(bandCount);
    std::vector<uLong> checksums(bandCount);
    std::vector<std::size_t> sizes(bandCount);
    JobHandle::Schedule(bands.size(), [&](std::size_t band) {
        const int firstRow = static_cast<int>(band) * ROWS_PER_BAND;
        const Bytes rows = FilteredRows(*this, firstRow, std::min(ROWS_PER_BAND, Height - firstRow));
        checksums[band] = adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()));
        sizes[band] = rows.size();
        bands[band] = Deflated(rows, band + 1 == bands.size());
    }).Complete();

    Bytes data(ZLIB_HEADER.begin(), ZLIB_HEADER.end());
    uLong checksum = adler32(0, nullptr, 0);
    for (int band = 0; band < bandCount; ++band) {
        data.insert(data.end(), bands[band].begin(), bands[band].end());
        checksum = adler32_combine(checksum, checksums[band], static_cast<z_off_t>(sizes[band]));
    }
    AppendBigEndian(data, static_cast<std::uint32_t>(checksum));

    Bytes header;
    AppendBigEndian(header, static_cast<std::uint32_t>(Width));
    AppendBigEndian(header, static_cast<std::uint32_t>(Height));
    header.insert(header.end(), {BIT_DEPTH, COLOUR_TYPE_RGBA, 0, 0, 0});
    Bytes png(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end());
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return png;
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
