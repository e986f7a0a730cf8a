#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

namespace Blur {
class Kept;
}
struct KeptLayers;

/// A texture's memory on the graphics device: RGBA8 with premultiplied alpha. It also keeps track
/// of what has been drawn into it, so that later draws can skip blending and empty regions.
class GpuTexture {
public:
    /// Starts transparent, or, unless `isCleared`, with whatever the device has there: for a texture that is only
    /// ever read where it has been written, which saves the clear and the wait for the drawing queued before it.
    GpuTexture(int width, int height, bool isCleared = true);
    /// The same, for a texture that is uploaded as soon as it is made: it may take over the device's memory of one of
    /// its size let go of in the last few frames, as a room's faces are when the next room takes the room's place,
    /// since making that memory costs software GL as much as the upload.
    static std::unique_ptr<GpuTexture> ForUpload(int width, int height, bool isCleared = true);
    /// Lets go of one of what has been kept for more than a few frames for `ForUpload`. Called once a frame.
    static void AgeLetGo();
    /// Lets go of all that is kept for `ForUpload`, when the run ends.
    static void ForgetLetGo();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    const PixelRect& Area() const { return m_area; }
    bool IsOpaque() const { return m_isOpaque; }
    const PixelRect& UsedArea() const { return m_usedArea; }
    /// A few rectangles within the used area, outside which every pixel is transparent too. Sparse content, such as
    /// a few buttons in the corners of a layer, keeps most of the area out of them.
    std::span<const PixelRect> UsedParts() const { return m_usedParts.Rects(); }
    /// The pixels that draws into the texture have reached so far, each draw counting all of its scissor. This is
    /// what drawing into it has cost.
    std::int64_t DrawnPixels() const { return m_drawnPixels; }
    /// The same over every texture there has been: what a frame's drawing costs the device, counted the same way on
    /// any machine however busy it is.
    static std::int64_t AllDrawnPixels() { return s_allDrawnPixels; }
    void CountDrawn(const PixelRect& area) {
        m_drawnPixels += area.PixelCount();
        s_allDrawnPixels += area.PixelCount();
    }
    /// The pixels that uploads have sent so far.
    std::int64_t UploadedPixels() const { return m_uploadedPixels; }
    /// The same over every texture there has been.
    static std::int64_t AllUploadedPixels() { return s_allUploadedPixels; }
    /// The pixels of every texture there is now, four bytes each on the device, and of those let go of that are
    /// kept for `ForUpload`.
    static std::int64_t AllHeldPixels() { return s_allHeldPixels; }
    /// The pixels of the device's memory made for textures so far, which `ForUpload` may leave out.
    static std::int64_t AllMadePixels() { return s_allMadePixels; }
    /// The pixels that clears waiting for a texture's first use have reached so far, over every texture there has
    /// been: a pass over the texture's memory that an upload of all of it has no need of.
    static std::int64_t AllClearedPixels() { return s_allClearedPixels; }
    /// The pixels read back so far.
    std::int64_t ReadBackPixels() const { return m_readBackPixels; }
    /// The same over every texture there has been.
    static std::int64_t AllReadBackPixels() { return s_allReadBackPixels; }

    /// Changes whenever the pixels may have changed. No two textures ever have the same version, so a version also
    /// tells which texture it belongs to.
    std::uint64_t Version() const { return m_version; }
    /// What may have changed since the texture had `version`, when that was among its last few versions: nothing
    /// when it still has it. None when that is not known, as for another texture's version.
    std::optional<PixelRects> ChangedSince(std::uint64_t version) const;
    /// What a pass that drew the whole texture left, so that the same pass can be left out while nothing else
    /// touches the texture, and a pass that differs in a few draws can be drawn again only where they reach.
    struct LastPass {
        struct Work {
            std::uint64_t Fingerprint = 0;
            PixelRect Reach;
            /// For one upright quad of a shader that reads in place: the print without the versions of the textures
            /// that it reads so, and where their texels land, so that a change in part of them is drawn again only
            /// there.
            struct Window {
                /// A texture read in place.
                struct Source {
                    const GpuTexture* Texture = nullptr;
                    std::uint64_t Version = 0;
                    Vec2 PixelsPerTexel{0};
                    /// Beyond the filter's, how far from the texel under it a pixel may read, in texels: as through a
                    /// blur's prepass.
                    float Reach = 0;
                };
                static constexpr std::size_t MAX_SOURCES = 4;

                std::uint64_t Fingerprint = 0;
                Vec2 Origin{0};  ///< The pixel where texel 0, 0 of each texture lands.
                std::array<Source, MAX_SOURCES> Sources{};
                std::size_t SourceCount = 0;
            };
            std::optional<Window> Shown;
            PixelRect Covers;  ///< The pixels that the draw or clear overwrites, whatever was beneath them.
            /// Beyond those, where it blends only opaque texels in full alpha, which it overwrites as well: in
            /// rectangles that may overlap.
            std::vector<PixelRect> Overwrites;
            float BackdropRadius = 0;  ///< Above 0, the draw blurs what lies beneath it by this many pixels.
            std::shared_ptr<Blur::Kept> Backdrop;  ///< That blur as the pass left it.
        };
        std::uint64_t Fingerprint = 0;
        std::uint64_t VersionAfter = 0;
        std::vector<Work> Steps;
        /// Still layers of the pass, kept drawn together in a texture of their own.
        std::shared_ptr<KeptLayers> Layers;
    };
    const LastPass& LastWholePass() const { return m_lastPass; }
    void RememberWholePass(std::uint64_t fingerprint, std::vector<LastPass::Work> steps,
                           std::shared_ptr<KeptLayers> layers) {
        m_lastPass = {fingerprint, m_version, std::move(steps), std::move(layers)};
    }
    /// Lets go of the kept layers, once a pass that is not remembered has drawn over them.
    void ForgetLayers() { m_lastPass.Layers.reset(); }

    /// Called before any work on the device that may change pixels, so that work held back can be done first.
    /// None when nothing is held back.
    static void SetBeforeWork(void (*beforeWork)(void* context), void* context);
    static void BeforeWork();

    /// Copies an area of a picture of the same size. The rest keeps what it had, which is transparent on a new texture.
    void Upload(const Picture& picture, const PixelRect& area, bool isOpaque);
    /// Copies a whole smaller picture to the place whose lower left corner is given. `isUnread` says that nothing drawn
    /// so far has read that place, as for a new glyph in an atlas: then a pass that holds its work back goes on doing
    /// so, rather than sending it first and being drawn whole.
    void UploadPart(const Picture& part, IVec2 corner, bool isOpaque, bool isUnread = false);
    /// The pixels as they are stored, premultiplied.
    Picture Download(const PixelRect& area);
    /// The pixels with straight alpha, as code sees them.
    Picture ReadStraight(const PixelRect& area);
    /// The same, written into a picture from the pixel `at`, which the area must fit in from there.
    void ReadStraight(const PixelRect& area, Picture& into, IVec2 at);

    /// Clears the texture just before it is next used, unless it is painted over first.
    void Clear(Color color);
    /// Clears part of it now.
    void Clear(Color color, const PixelRect& area);
    /// Announces a draw that replaces every pixel.
    void NoteReplaced(bool isOpaque);
    /// Announces a draw within an area.
    void NoteDrawn(const PixelRect& area, bool keepsOpacity);

    /// Copies the texels of `source` that land in `area` when moved by `shift`, as they are.
    void Copy(GpuTexture& source, const PixelRect& area, IVec2 shift);

    void BindAsSource(int unit, FilterMode filter, WrapMode wrap);
    /// `area` holds all that the work to come may change.
    void BindAsTarget(std::optional<PixelRect> area = std::nullopt);
    /// Binds it to be read by a blit, after any waiting clear and held work; not a change.
    void BindToRead();
    /// Gives the bound target a stencil buffer full of zeros, unless it has one.
    void RequireStencil();
    /// Carries out a waiting clear. This binds the texture as the target.
    void Settle();

private:
    /// Takes over `keptTexture`, the device's memory of one let go of; 0 makes new memory.
    GpuTexture(int width, int height, bool isCleared, unsigned keptTexture);
    /// Gives the device the memory of the `count` textures let go of longest ago.
    static void DropOldestLetGo(std::ptrdiff_t count);

    void Send(const Picture& picture, IVec2 from, const PixelRect& area, bool isOpaque, bool isUnread = false);
    void Receive(const PixelRect& area, Picture& into, IVec2 at);
    /// Enough for the draws into a painted canvas between the ends of two strokes, which read back only what changed.
    /// A picture that is only uploaded keeps one or two.
    static constexpr std::size_t KEPT_CHANGES = 256;

    /// What may have changed when the texture left version `From`.
    struct Change {
        std::uint64_t From = 0;
        PixelRect Area;
    };

    void SetUsed(const PixelRect& area);
    /// `area` holds all that may change; none for everything. Work held back is sent first, unless nothing that it
    /// reads can change.
    void Touch(std::optional<PixelRect> area = std::nullopt, bool isUnread = false);
    /// Binds the framebuffer after any waiting clear, without counting as a change.
    void BindFramebuffer();
    void AddUsedPart(const PixelRect& part);

    PixelRect m_area;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Repeat;
    std::optional<Color> m_waitingClear;
    /// Where a waiting clear to transparent is needed, when that is a small share of the area; none for everywhere.
    PixelRects m_clearParts;
    PixelRect m_usedArea;
    PixelRects m_usedParts;
    bool m_isOpaque = false;
    std::int64_t m_drawnPixels = 0;
    static inline std::int64_t s_allDrawnPixels = 0;
    std::int64_t m_uploadedPixels = 0;
    static inline std::int64_t s_allUploadedPixels = 0;
    static inline std::int64_t s_allHeldPixels = 0;
    static inline std::int64_t s_allMadePixels = 0;
    static inline std::int64_t s_allClearedPixels = 0;
    std::int64_t m_readBackPixels = 0;
    static inline std::int64_t s_allReadBackPixels = 0;
    std::uint64_t m_version = 0;
    std::vector<Change> m_changes;  ///< Grows into a ring, the latest at `m_changeCount - 1`.
    std::size_t m_changeCount = 0;
    LastPass m_lastPass;
};

}  // namespace Engine
