#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/PictureSettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

constexpr std::uint8_t FULL_ALPHA = 255;

int WrapIndex(int index, int size, WrapMode wrap) {
    return wrap == WrapMode::Repeat ? (index % size + size) % size : std::clamp(index, 0, size - 1);
}

Color WrappedPixel(const Picture& picture, int x, int y, WrapMode wrap) {
    return picture.At(WrapIndex(x, picture.Width, wrap), WrapIndex(y, picture.Height, wrap)).ToColor();
}

/// The first of the two texels that a bilinear read at that coordinate blends, and the share of the second.
std::pair<int, float> BilinearStart(float coordinate, int size) {
    const float texel = coordinate * static_cast<float>(size) - 0.5f;
    const float corner = std::floor(texel);
    return {static_cast<int>(corner), texel - corner};
}

bool IsEveryPixelOpaque(const Picture& picture) {
    return std::ranges::all_of(picture.Pixels, [](Color32 pixel) { return pixel.a == FULL_ALPHA; });
}

/// For each row (or column), the run of opaque pixels through the middle column (or row), from its first to past its
/// last; empty where the middle one is not opaque. Both are found row by row, as the pixels lie in memory.
std::vector<std::pair<int, int>> RunsThroughTheMiddle(const Picture& picture, bool isByColumns) {
    const auto isOpaque = [&](int x, int y) { return picture.At(x, y).a == FULL_ALPHA; };
    if (!isByColumns) {
        const int middle = picture.Width / 2;
        std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(picture.Height), {middle, middle});
        for (int y = 0; y < picture.Height; ++y) {
            auto& [from, to] = runs[static_cast<std::size_t>(y)];
            if (isOpaque(middle, y)) {
                while (from > 0 && isOpaque(from - 1, y)) {
                    --from;
                }
                to = middle + 1;
                while (to < picture.Width && isOpaque(to, y)) {
                    ++to;
                }
            }
        }
        return runs;
    }
    const int middle = picture.Height / 2;
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(picture.Width), {middle, middle});
    std::vector<int> open;
    for (const int step : {1, -1}) {
        open.clear();
        for (int x = 0; x < picture.Width; ++x) {
            if (isOpaque(x, middle)) {
                open.push_back(x);
            }
        }
        for (int y = middle; !open.empty() && y >= 0 && y < picture.Height; y += step) {
            std::erase_if(open, [&](int x) { return !isOpaque(x, y); });
            for (const int x : open) {
                auto& [from, to] = runs[static_cast<std::size_t>(x)];
                from = std::min(from, y);
                to = std::max(to, y + 1);
            }
        }
    }
    return runs;
}

/// A band of opaque pixels that grows, line by line, from the middle row (or column) out to whichever side keeps it
/// wider, each line giving its run through the middle: as far as it can while it stays at least half as wide as the
/// middle line. For a panel with round corners, the rows give the band from top to bottom between the corners, and the
/// columns the one from side to side.
PixelRect OpaqueBand(const Picture& picture, bool isByColumns) {
    const std::vector<std::pair<int, int>> runs = RunsThroughTheMiddle(picture, isByColumns);
    const int lines = static_cast<int>(runs.size());
    int low = lines / 2;
    int high = low + 1;
    auto [from, to] = runs[static_cast<std::size_t>(low)];
    const int least = (to - from + 1) / 2;
    const auto widthWith = [&](int line) {
        const auto [lineFrom, lineTo] = runs[static_cast<std::size_t>(line)];
        return std::min(to, lineTo) - std::max(from, lineFrom);
    };
    while (from < to) {
        const int below = low > 0 ? widthWith(low - 1) : 0;
        const int above = high < lines ? widthWith(high) : 0;
        if (std::max(below, above) < least) {
            break;
        }
        const int line = below >= above ? --low : high++;
        from = std::max(from, runs[static_cast<std::size_t>(line)].first);
        to = std::min(to, runs[static_cast<std::size_t>(line)].second);
    }
    if (from >= to) {
        return {};
    }
    return isByColumns ? PixelRect{low, from, high - low, to - from} : PixelRect{from, low, to - from, high - low};
}

void RequireInside(const PixelRect& area, const Texture& texture) {
    if (!texture.Area().Contains(area)) {
        throw std::out_of_range("The area reaches outside the texture");
    }
}

/// Whether there are pixels to set: none for an empty area. Throws when they do not fill `area` inside the texture.
bool HasPixelsToSet(const PixelRect& area, std::span<const Color32> pixels, const Texture& texture) {
    if (area.IsEmpty()) {
        return false;
    }
    RequireInside(area, texture);
    if (pixels.size() != static_cast<size_t>(area.Width) * area.Height) {
        throw std::invalid_argument("The number of pixels does not match the area");
    }
    return true;
}

std::shared_ptr<Asset> LoadTexture(const Path& file, const std::string& resourcePath) {
    const PictureSettings settings = PictureSettings::Of(resourcePath);
    auto texture = std::make_shared<Texture2D>(file);
    texture->SetFilter(settings.Filter);
    texture->SetWrap(settings.Wrap);
    return texture;
}

}  // namespace

REGISTER_TYPE(Texture2D, Texture);
REGISTER_LOADER(Texture2D, ".png", LoadTexture);
REGISTER_LOADER(Texture2D, ".jpg", LoadTexture);

Texture2D::Texture2D(int width, int height, TextureFormat format) : m_format(format) { Resize(width, height); }

Texture2D::Texture2D(Picture picture, TextureFormat format) : m_format(format) { SetPicture(std::move(picture)); }

Texture2D::Texture2D(const Path& file) : m_file(file) {
    auto opened = Files::OpenFile::Open(file);
    const auto size = opened ? Picture::SizeOf(*opened) : std::nullopt;
    if (!size) {
        // A shipped picture that a damaged install broke: the game goes on without it, and the content check fails.
        Log::Error("{}: the picture is {}, and is left out", file.string(), opened ? "damaged" : "unreadable");
        SetPicture(Picture(1, 1));
        return;
    }
    m_picture.Width = size->x;
    m_picture.Height = size->y;
    m_changedArea = Area();
    // The worker reads the file as it was opened here, and its bytes go as soon as they are decoded.
    m_decoding = Background::Run([opened = std::move(*opened)]() -> std::optional<Decoded> {
        auto bytes = opened.ReadAll();
        auto picture = bytes ? Picture::Decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})
                             : std::nullopt;
        if (bytes) {
            Memory::Free(*bytes);
        }
        if (!picture) {
            return std::nullopt;
        }
        const bool isOpaque = IsEveryPixelOpaque(*picture);
        const std::array<PixelRect, 2> parts =
            isOpaque ? std::array<PixelRect, 2>{} : std::array{OpaqueBand(*picture, false), OpaqueBand(*picture, true)};
        return Decoded{std::move(*picture), isOpaque, parts};
    });
}

Texture2D::~Texture2D() { m_decoding.Drop(); }

void Texture2D::AwaitDecoding() const {
    if (!m_decoding.valid()) {
        return;
    }
    // Waiting, when it is not yet done, keeps a replay's pictures the same on any machine.
    std::optional<Decoded> decoded = m_decoding.get();
    if (!decoded || IVec2(decoded->Pixels.Width, decoded->Pixels.Height) != IVec2(Width(), Height())) {
        Log::Error("{}: the picture is damaged, and is left out", m_file.string());
        decoded = Decoded{Picture(Width(), Height()), false};
    }
    m_picture = std::move(decoded->Pixels);
    m_isOpaque = decoded->IsOpaque;
    m_opaqueParts = decoded->OpaqueParts;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const auto WHITE = std::make_shared<Texture2D>(Picture(1, 1, Color32(255, 255, 255, 255)));
    return WHITE;
}

void Texture2D::Resize(int width, int height) {
    if (m_format != TextureFormat::RGBA32 || (m_gpu && IVec2(width, height) == IVec2(Width(), Height()))) {
        SetPicture(Picture(width, height));
        return;
    }
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A texture needs at least one pixel");
    }
    // A blank picture is made in main memory only when something reads or changes it, and the device's copy starts
    // transparent as well, so only what is drawn into it later goes up: a blank page that a canvas starts from costs
    // nothing, and a new glyph atlas sends a few glyphs rather than sixteen megabytes of nothing.
    m_gpu.reset();
    m_decoding.Drop();
    m_file.clear();
    m_picture = Picture();
    m_picture.Width = width;
    m_picture.Height = height;
    m_changedArea = {};
    m_isOpaque = false;
    m_opaqueParts = {};
}

Color Texture2D::GetPixel(int x, int y) const { return WrappedPixel(Pixels(), x, y, Wrap()); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // A stroke is judged on tens of thousands of these, so the pixels are looked up once for the four.
    const Picture& picture = Pixels();
    const auto pixel = [&](int x, int y) { return WrappedPixel(picture, x, y, Wrap()); };
    const auto [x, shareX] = BilinearStart(u, Width());
    const auto [y, shareY] = BilinearStart(v, Height());
    const Color below = Lerp(pixel(x, y), pixel(x + 1, y), shareX);
    const Color above = Lerp(pixel(x, y + 1), pixel(x + 1, y + 1), shareX);
    return Lerp(below, above, shareY);
}

std::array<int, 2> Texture2D::BilinearRows(float v) const {
    const int y = BilinearStart(v, Height()).first;
    return {WrapIndex(y, Height(), Wrap()), WrapIndex(y + 1, Height(), Wrap())};
}

std::vector<Color32> Texture2D::GetPixels32(const PixelRect& area) const {
    RequireInside(area, *this);
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<size_t>(area.Width) * area.Height);
    const Picture& picture = Pixels();
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        const Color32* row = &picture.At(area.X, y);
        pixels.insert(pixels.end(), row, row + area.Width);
    }
    return pixels;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    const PixelRect pixel{x, y, 1, 1};
    if (Area().Contains(pixel)) {
        PixelsToChange().At(x, y) = Color32::From(color);
        MarkChanged(pixel);
    }
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) { SetPixels32(Area(), pixels); }

void Texture2D::SetPixels32(const PixelRect& area, std::span<const Color32> pixels) {
    if (!HasPixelsToSet(area, pixels, *this)) {
        return;
    }
    Picture& picture = PixelsToChange();
    for (int row = 0; row < area.Height; ++row) {
        std::ranges::copy(pixels.subspan(static_cast<size_t>(row) * area.Width, area.Width),
                          &picture.At(area.X, area.Y + row));
    }
    MarkChanged(area);
}

void Texture2D::WriteToDevice(const PixelRect& area, std::span<const Color32> pixels, bool isUnread) {
    if (HoldsPixels() || m_decoding.valid() || !m_file.empty() || m_format != TextureFormat::RGBA32) {
        SetPixels32(area, pixels);
        return;
    }
    if (!HasPixelsToSet(area, pixels, *this)) {
        return;
    }
    Picture part;
    part.Width = area.Width;
    part.Height = area.Height;
    part.Pixels.assign(pixels.begin(), pixels.end());
    Gpu().UploadPart(part, {area.X, area.Y}, false, isUnread);
    m_isOpaque = false;
    m_opaqueParts = {};
}

void Texture2D::Fill(Color32 color) {
    std::ranges::fill(PixelsToChange().Pixels, color);
    MarkChanged(Area());
}

void Texture2D::SetPicture(Picture picture) {
    if (picture.Pixels.empty()) {
        throw std::invalid_argument("A texture needs at least one pixel");
    }
    if (picture.Width != Width() || picture.Height != Height()) {
        m_gpu.reset();
    }
    m_decoding.Drop();
    m_picture = std::move(picture);
    m_file.clear();
    m_changedArea = {};
    MarkChanged(Area());
}

void Texture2D::ReadPixels(const RenderTexture& source, const PixelRect& area, int x, int y) {
    const int shiftX = x - area.X;
    const int shiftY = y - area.Y;
    const PixelRect from = area.Intersection(source.Area()).Intersection({-shiftX, -shiftY, Width(), Height()});
    const PixelRect to{from.X + shiftX, from.Y + shiftY, from.Width, from.Height};
    if (to == Area()) {
        SetPicture(source.Read(from));  // A whole page is large: it is taken over rather than copied.
        return;
    }
    if (to.IsEmpty()) {
        return;
    }
    // Straight into the texture's own pixels, since a few hundred rows of a page cost the frame that reads them.
    source.Read(from, PixelsToChange(), {to.X, to.Y});
    MarkChanged(to);
}

void Texture2D::ReadRows(const RenderTexture& source, std::span<const int> rows) {
    RenderPipeline::Get().CatchUp(source);  // Drawing put off until the pixels are wanted changes the version.
    GpuTexture::BeforeWork();
    // A source that nothing has drawn into yet has no pixels on the device to keep track of.
    const GpuTexture* drawn = source.UsedArea().IsEmpty() ? nullptr : &source.Gpu();
    const bool isSameRows = drawn && m_rowsRead && std::ranges::equal(m_rowsRead->Rows, rows);
    const std::optional<PixelRects> changed =
        isSameRows ? drawn->ChangedSince(m_rowsRead->Version) : std::optional<PixelRects>();
    const PixelRects within = changed ? *changed : PixelRects(source.Area());
    for (const PixelRect& part : within.Rects()) {
        for (auto first = rows.begin(); first != rows.end();) {
            auto last = first;
            while (std::next(last) != rows.end() && *std::next(last) == *last + 1) {
                ++last;
            }
            const PixelRect run = PixelRect{part.X, *first, part.Width, *last - *first + 1}.Intersection(part);
            if (!run.IsEmpty()) {
                ReadPixels(source, run, run.X, run.Y);
            }
            first = std::next(last);
        }
    }
    if (drawn) {
        m_rowsRead = RowsRead{std::vector<int>(rows.begin(), rows.end()), drawn->Version()};
    }
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    auto picture = Picture::Decode(bytes);
    if (picture) {
        SetPicture(std::move(*picture));
    }
    return picture.has_value();
}

bool Texture2D::IsOpaque() const {
    AwaitDecoding();    // The worker found it out.
    if (!m_isOpaque) {  // Known whenever the pixels have been let go.
        m_isOpaque = m_format == TextureFormat::RGB24 || IsEveryPixelOpaque(m_picture);
    }
    return *m_isOpaque;
}

std::array<PixelRect, 2> Texture2D::OpaqueParts() const { return IsOpaque() ? Texture::OpaqueParts() : m_opaqueParts; }

GpuTexture& Texture2D::Gpu() const {
    SendToDevice();
    return *m_gpu;
}

bool Texture2D::SendToDevice(std::int64_t mostPixels) const {
    const bool isDue = !m_gpu || !m_changedArea.IsEmpty();
    if (!m_gpu) {
        // One with nothing to send yet is drawn as it starts, transparent, so it cannot take over another's memory.
        // One whose every pixel is to be sent is not cleared first, even when it goes up a band of rows at a time,
        // since a draw sends the rest before it reads any: the clear cost the frame that sends a backdrop's first band
        // a pass over all its new memory and a wait for the drawing queued before it.
        const bool isCleared = !m_isReadOnlyWhereWritten && !m_changedArea.Contains(Area());
        m_gpu = m_changedArea.IsEmpty() ? std::make_unique<GpuTexture>(Width(), Height(), isCleared)
                                        : GpuTexture::ForUpload(Width(), Height(), isCleared);
    }
    if (m_changedArea.IsEmpty()) {
        return isDue;
    }
    AwaitDecoding();
    if (const std::int64_t rows = std::max<std::int64_t>(mostPixels / m_changedArea.Width, 1);
        rows < m_changedArea.Height) {
        // The rest, above the band, waits for the next call or the next draw that shows it.
        const int band = static_cast<int>(rows);
        m_gpu->Upload(m_picture, {m_changedArea.X, m_changedArea.Y, m_changedArea.Width, band}, IsOpaque());
        m_changedArea.Y += band;
        m_changedArea.Height -= band;
        return true;
    }
    m_gpu->Upload(m_picture, m_changedArea, IsOpaque());
    m_changedArea = {};
    if (!m_file.empty() && !m_keepsPixels) {
        Memory::FreeOnWorker(m_picture.Pixels);
    }
    return true;
}

const Picture& Texture2D::Pixels() const {
    AwaitDecoding();
    if (!HoldsPixels()) {
        // Without a file, what is not in main memory is on the device, or blank.
        m_picture = !m_file.empty() ? Picture::Load(m_file)
                    : m_gpu         ? m_gpu->ReadStraight(Area())
                                    : Picture(Width(), Height());
    }
    m_keepsPixels = true;
    return m_picture;
}

Picture& Texture2D::PixelsToChange() {
    Pixels();
    m_file.clear();
    return m_picture;
}

void Texture2D::MarkChanged(const PixelRect& area) {
    m_changedArea = m_changedArea.Union(area);
    m_rowsRead.reset();
    m_isOpaque.reset();
    m_opaqueParts = {};
    if (m_format != TextureFormat::RGB24) {
        return;
    }
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (Color32& pixel : std::span(&m_picture.At(area.X, y), area.Width)) {
            pixel.a = FULL_ALPHA;
        }
    }
}

}  // namespace Engine
