#include "engine/render/gl/GpuTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "engine/render/gl/GlContext.h"
#include "engine/system/JobHandle.h"

namespace Engine {
namespace {

/// Rows converted on one worker before an upload.
constexpr int ROWS_PER_BAND = 64;

Color32 Premultiplied(Color32 color) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return Color32(scale(color.r), scale(color.g), scale(color.b), color.a);
}

/// How many frames the device's memory of a texture let go of is kept for a new one of its size: the room being left
/// lets go of its faces two frames before the next room's first frame makes its own.
constexpr std::int64_t FRAMES_LET_GO_KEPT = 4;
/// At most this much of it, a room's six faces and its props.
constexpr std::int64_t PIXELS_LET_GO_KEPT = 8 << 20;

/// A texture let go of, whose memory on the device is kept for a while.
struct LetGo {
    int width;
    int height;
    unsigned texture;
    std::int64_t frame;
};

std::vector<LetGo> s_letGo;  ///< The oldest first.
std::int64_t s_letGoPixels = 0;
std::int64_t s_frame = 0;

std::int64_t PixelsOf(const LetGo& kept) { return static_cast<std::int64_t>(kept.width) * kept.height; }

std::uint64_t s_lastVersion = 0;
void (*s_beforeWork)(void*) = nullptr;
void* s_beforeWorkContext = nullptr;

void ClearBoundTarget(Color color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// For each alpha, each premultiplied channel's straight value, rounded. A whole page is read at once, so a division
/// for each channel would cost more than the reading.
using UnpremultiplyTable = std::array<std::array<std::uint8_t, 256>, 256>;

UnpremultiplyTable MakeUnpremultiplyTable() {
    UnpremultiplyTable table{};
    for (int alpha = 1; alpha < 256; ++alpha) {
        for (int channel = 0; channel < 256; ++channel) {
            table[alpha][channel] = static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
        }
    }
    return table;
}

void Unpremultiply(std::span<Color32> pixels) {
    static const UnpremultiplyTable TABLE = MakeUnpremultiplyTable();
    for (Color32& pixel : pixels) {
        const auto& straight = TABLE[pixel.a];
        pixel = {straight[pixel.r], straight[pixel.g], straight[pixel.b], pixel.a};
    }
}

}  // namespace

void GpuTexture::SetBeforeWork(void (*beforeWork)(void* context), void* context) {
    s_beforeWork = beforeWork;
    s_beforeWorkContext = context;
}

void GpuTexture::BeforeWork() {
    if (s_beforeWork != nullptr) {
        s_beforeWork(s_beforeWorkContext);
    }
}

void GpuTexture::Touch(std::optional<PixelRect> area, bool isUnread) {
    if (!isUnread) {
        BeforeWork();
    }
    const Change change{m_version, area ? area->Intersection(m_area) : m_area};
    if (m_changes.size() < KEPT_CHANGES) {
        m_changes.push_back(change);
    } else {
        m_changes[m_changeCount % KEPT_CHANGES] = change;
    }
    ++m_changeCount;
    m_version = ++s_lastVersion;
}

std::optional<PixelRects> GpuTexture::ChangedSince(std::uint64_t version) const {
    PixelRects changed;
    if (version == m_version) {
        return changed;
    }
    for (std::size_t back = 1; back <= std::min(m_changeCount, KEPT_CHANGES); ++back) {
        const Change& change = m_changes[(m_changeCount - back) % KEPT_CHANGES];
        changed.Add(change.Area);
        if (change.From == version) {
            return changed;
        }
    }
    return std::nullopt;
}

GpuTexture::GpuTexture(int width, int height, bool isCleared) : GpuTexture(width, height, isCleared, 0) {}

GpuTexture::GpuTexture(int width, int height, bool isCleared, unsigned keptTexture)
    : m_area{0, 0, width, height},
      m_texture(keptTexture),
      m_waitingClear(isCleared ? std::optional(Color(0, 0, 0, 0)) : std::nullopt),
      m_version(++s_lastVersion) {
    GlContext::Require();
    if (m_texture == 0) {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        s_allMadePixels += m_area.PixelCount();
        s_allHeldPixels += m_area.PixelCount();
    } else {
        // What the last owner set, back to what a new texture has, as the fields above say.
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

std::unique_ptr<GpuTexture> GpuTexture::ForUpload(int width, int height, bool isCleared) {
    // An upload of part of it clears the rest first, as it would a new one, so nothing of the last owner shows.
    const auto kept = std::ranges::find_if(
        s_letGo, [&](const LetGo& letGo) { return letGo.width == width && letGo.height == height; });
    if (kept == s_letGo.end()) {
        return std::make_unique<GpuTexture>(width, height, isCleared);
    }
    const unsigned texture = kept->texture;
    s_letGoPixels -= PixelsOf(*kept);
    s_letGo.erase(kept);
    return std::unique_ptr<GpuTexture>(new GpuTexture(width, height, isCleared, texture));
}

void GpuTexture::AgeLetGo() {
    ++s_frame;
    const auto young =
        std::ranges::find_if(s_letGo, [](const LetGo& kept) { return s_frame - kept.frame <= FRAMES_LET_GO_KEPT; });
    // One a frame, since giving a room's faces back at once cost one of the frames after the switch a millisecond or
    // two. What is let go of beyond the cap goes at once.
    DropOldestLetGo(std::min<std::ptrdiff_t>(young - s_letGo.begin(), 1));
}

void GpuTexture::ForgetLetGo() { DropOldestLetGo(std::ssize(s_letGo)); }

void GpuTexture::DropOldestLetGo(std::ptrdiff_t count) {
    for (const LetGo& kept : std::span(s_letGo).first(count)) {
        if (GlContext::Exists()) {
            glDeleteTextures(1, &kept.texture);
        }
        s_letGoPixels -= PixelsOf(kept);
        s_allHeldPixels -= PixelsOf(kept);
    }
    s_letGo.erase(s_letGo.begin(), s_letGo.begin() + count);
}

GpuTexture::~GpuTexture() {
    if (!GlContext::Exists()) {
        s_allHeldPixels -= m_area.PixelCount();
        return;
    }
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
    if (m_area.PixelCount() > PIXELS_LET_GO_KEPT) {
        glDeleteTextures(1, &m_texture);
        s_allHeldPixels -= m_area.PixelCount();
        return;
    }
    s_letGo.push_back({m_area.Width, m_area.Height, m_texture, s_frame});
    s_letGoPixels += m_area.PixelCount();
    while (s_letGoPixels > PIXELS_LET_GO_KEPT) {
        DropOldestLetGo(1);
    }
}

void GpuTexture::Upload(const Picture& picture, const PixelRect& area, bool isOpaque) {
    Send(picture, {area.X, area.Y}, area, isOpaque);
}

void GpuTexture::UploadPart(const Picture& part, IVec2 corner, bool isOpaque, bool isUnread) {
    Send(part, IVec2(0), {corner.x, corner.y, part.Width, part.Height}, isOpaque, isUnread);
}

void GpuTexture::Send(const Picture& picture, IVec2 from, const PixelRect& area, bool isOpaque, bool isUnread) {
    if (m_waitingClear && !area.Contains(m_area)) {
        BindFramebuffer();  // What the upload leaves out is cleared first.
        isUnread = false;
    }
    Touch(area, isUnread);
    m_waitingClear.reset();
    m_uploadedPixels += area.PixelCount();
    s_allUploadedPixels += area.PixelCount();
    glBindTexture(GL_TEXTURE_2D, m_texture);
    const auto send = [&](const void* pixels, int rowLength) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    };
    if (isOpaque) {
        send(&picture.At(from.x, from.y), picture.Width);
        return;
    }
    // A room's picture has millions of pixels: they are converted a band of rows on each worker, into memory that is
    // not cleared first, since every byte of it is written.
    const auto rowLength = static_cast<std::size_t>(area.Width);
    const auto converted = std::make_unique_for_overwrite<std::uint8_t[]>(rowLength * area.Height * sizeof(Color32));
    const int bandCount = (area.Height + ROWS_PER_BAND - 1) / ROWS_PER_BAND;
    JobHandle::Schedule(bandCount, [&](std::size_t band) {
        const int firstRow = static_cast<int>(band) * ROWS_PER_BAND;
        for (int y = firstRow; y < std::min(firstRow + ROWS_PER_BAND, area.Height); ++y) {
            const Color32* row = &picture.At(from.x, from.y + y);
            std::uint8_t* to = &converted[y * rowLength * sizeof(Color32)];
            for (std::size_t x = 0; x < rowLength; ++x, to += sizeof(Color32)) {
                const Color32 pixel = Premultiplied(row[x]);
                std::memcpy(to, &pixel, sizeof(Color32));
            }
        }
    }).Complete();
    send(converted.get(), area.Width);
}

Picture GpuTexture::ReadStraight(const PixelRect& area) {
    Picture picture = Download(area);
    Unpremultiply(picture.Pixels);
    return picture;
}

void GpuTexture::ReadStraight(const PixelRect& area, Picture& into, IVec2 at) {
    Receive(area, into, at);
    for (int row = 0; row < area.Height; ++row) {
        Unpremultiply(std::span(&into.At(at.x, at.y + row), static_cast<std::size_t>(area.Width)));
    }
}

Picture GpuTexture::Download(const PixelRect& area) {
    Picture picture(area.Width, area.Height);
    Receive(area, picture, IVec2(0));
    return picture;
}

void GpuTexture::Receive(const PixelRect& area, Picture& into, IVec2 at) {
    BeforeWork();
    BindFramebuffer();
    m_readBackPixels += area.PixelCount();
    s_allReadBackPixels += area.PixelCount();
    glPixelStorei(GL_PACK_ROW_LENGTH, into.Width);
    glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, &into.At(at.x, at.y));
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

void GpuTexture::Clear(Color color) {
    const bool isTransparent = color.a <= 0;
    if (isTransparent && m_usedArea.IsEmpty()) {
        return;
    }
    Touch();
    // A clear to transparent need only reach what has been drawn, as in a layer with a few buttons. A large share
    // is cleared whole, which the device does faster than piece by piece.
    const bool clearsParts = isTransparent && !m_waitingClear && m_usedParts.PixelCount() * 2 < m_area.PixelCount();
    m_clearParts = clearsParts ? m_usedParts : PixelRects();
    m_waitingClear = color;
    SetUsed(isTransparent ? PixelRect{} : m_area);
    m_isOpaque = color.a >= 1;
}

void GpuTexture::Clear(Color color, const PixelRect& area) {
    if (area.Contains(m_area)) {
        Clear(color);
        return;
    }
    BindAsTarget(area);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.X, area.Y, area.Width, area.Height);
    ClearBoundTarget(color);
    if (color.a > 0) {
        NoteDrawn(area, color.a >= 1);
        return;
    }
    // What a clear to transparent takes in holds nothing any more, as a caption cleared where a pass is drawn again.
    m_usedParts.RemoveWithin(area);
    m_usedArea = m_usedParts.Bounds();
    m_isOpaque = false;
}

void GpuTexture::NoteReplaced(bool isOpaque) {
    m_waitingClear.reset();
    SetUsed(m_area);
    m_isOpaque = isOpaque;
}

void GpuTexture::NoteDrawn(const PixelRect& area, bool keepsOpacity) {
    AddUsedPart(area.Intersection(m_area));
    m_isOpaque = m_isOpaque && keepsOpacity;
}

void GpuTexture::SetUsed(const PixelRect& area) {
    m_usedArea = area;
    m_usedParts = PixelRects(area);
}

void GpuTexture::AddUsedPart(const PixelRect& part) {
    m_usedArea = m_usedArea.Union(part);
    m_usedParts.Add(part);
}

void GpuTexture::Copy(GpuTexture& source, const PixelRect& area, IVec2 shift) {
    BeforeWork();
    CountDrawn(area);
    source.BindFramebuffer();
    const unsigned from = source.m_framebuffer;
    BindAsTarget(area);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    // Without a scissor the device can copy whole rows.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const int left = area.X - shift.x;
    const int bottom = area.Y - shift.y;
    glBlitFramebuffer(left, bottom, left + area.Width, bottom + area.Height, area.X, area.Y, area.X + area.Width,
                      area.Y + area.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void GpuTexture::BindAsSource(int unit, FilterMode filter, WrapMode wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (filter != m_filter) {
        m_filter = filter;
        const GLint mode = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    }
    if (wrap != m_wrap) {
        m_wrap = wrap;
        const GLint mode = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    }
}

void GpuTexture::BindAsTarget(std::optional<PixelRect> area) {
    Touch(area);
    BindFramebuffer();
}

void GpuTexture::BindToRead() {
    BeforeWork();
    BindFramebuffer();
}

void GpuTexture::BindFramebuffer() {
    const bool isNew = m_framebuffer == 0;
    if (isNew) {
        glGenFramebuffers(1, &m_framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    if (m_waitingClear) {
        s_allClearedPixels += m_clearParts.IsEmpty() ? m_area.PixelCount() : m_clearParts.PixelCount();
        glDisable(GL_SCISSOR_TEST);
        for (const PixelRect& part : m_clearParts.Rects()) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(part.X, part.Y, part.Width, part.Height);
            ClearBoundTarget(*m_waitingClear);
        }
        if (m_clearParts.IsEmpty()) {
            ClearBoundTarget(*m_waitingClear);
        }
        m_waitingClear.reset();
        m_clearParts = {};
    }
}

void GpuTexture::RequireStencil() {
    if (m_stencil != 0) {
        return;
    }
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_area.Width, m_area.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    // Once is enough: every mask takes back what it wrote.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GpuTexture::Settle() {
    if (m_waitingClear) {
        BindFramebuffer();
    }
}

}  // namespace Engine
