#pragma once

#include <array>

#include "engine/core/Background.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture;

/// RGB24 textures have no alpha: every pixel written to them becomes opaque.
enum class TextureFormat { RGBA32, RGB24 };

/// A texture whose pixels live in main memory; a PNG or JPEG resource loads as one.
///
/// Changed rows reach the graphics device by themselves when the texture is next drawn, and
/// nothing but ReadPixels needs a graphics context. Pixel arrays start with the bottom row.
///
/// A texture read from a file lets go of its pixels in main memory once they are on the device, unless they have been
/// asked for; if they are asked for later, it reads the file again. So only the pictures that the game reads or
/// changes stay in main memory.
class Texture2D : public Texture {
public:
    /// A transparent texture (black for RGB24). A transparent one takes no main memory until it is read or changed.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    /// Takes the picture over rather than copying it.
    explicit Texture2D(Picture picture, TextureFormat format = TextureFormat::RGBA32);
    /// Reads a PNG or JPEG file, which it may read again later. A file that is missing, not a picture, or cut short is
    /// logged with its name and gives one transparent pixel. Only the file's ends are read here: a worker reads and
    /// decodes the rest until the pixels are first needed, so that loading many pictures costs the frame little;
    /// damage found then is logged, and leaves it blank.
    explicit Texture2D(const Path& file);
    /// A picture let go of before a worker has taken it is never decoded, as when a room built ahead is dropped.
    ~Texture2D() override;

    /// One white pixel, shared.
    static const std::shared_ptr<Texture2D>& White();

    int Width() const override { return m_picture.Width; }
    int Height() const override { return m_picture.Height; }
    TextureFormat Format() const { return m_format; }
    /// Changes the size and clears the pixels; a transparent texture then takes no main memory, as a new one.
    void Resize(int width, int height);

    /// Coordinates outside the texture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    /// Texel centres lie at half offsets: u = 0.5 / width gives exactly the first column.
    Color GetPixelBilinear(float u, float v) const;
    /// The two rows, the lower first, that GetPixelBilinear blends at height v, after the wrap mode.
    std::array<int, 2> BilinearRows(float v) const;
    std::span<const Color32> GetPixels32() const { return Pixels().Pixels; }
    /// Throws when the area reaches outside the texture.
    std::vector<Color32> GetPixels32(const PixelRect& area) const;
    const Picture& GetPicture() const { return Pixels(); }

    /// Does nothing outside the texture.
    void SetPixel(int x, int y, Color color);
    /// These throw when the count does not match or the area reaches outside the texture.
    void SetPixels32(std::span<const Color32> pixels);
    void SetPixels32(const PixelRect& area, std::span<const Color32> pixels);
    /// Writes an area straight into the device's copy, for a texture that code fills in and never reads, as a glyph
    /// atlas: so no picture of the whole is kept in main memory. A texture that holds its pixels in main memory, or
    /// has them from a file, takes the write there as SetPixels32 does. Pixels asked for later are read back.
    /// `isUnread` says that nothing drawn so far has read the area, as for a glyph's new place in an atlas, so that a
    /// pass that holds its work back, to draw only what changed, need not send it first.
    void WriteToDevice(const PixelRect& area, std::span<const Color32> pixels, bool isUnread = false);
    /// Says that nothing reads the texture where it has not been written, as for a glyph atlas that writes each glyph
    /// with the blank margin that drawing it reads: so its device copy is not cleared first, which spares the frame
    /// that makes a large one the clear and the wait for the drawing queued before it. Pixels read back from
    /// anywhere else hold whatever the device had there.
    void SetReadOnlyWhereWritten() { m_isReadOnlyWhereWritten = true; }
    void Fill(Color32 color);
    /// Takes the picture's size and pixels.
    void SetPicture(Picture picture);

    /// Copies an area of a render texture to (x, y), clipped to both textures.
    void ReadPixels(const RenderTexture& source, const PixelRect& area, int x = 0, int y = 0);
    /// Copies these rows, in order, of a render texture of its size. Rows next to each other are read together, and
    /// when the same rows were the last thing to change the texture, only what changed in the source since is read.
    void ReadRows(const RenderTexture& source, std::span<const int> rows);

    /// Takes the size and pixels of PNG or JPEG bytes. False, and no change, when they are damaged.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodeToPng() const { return Pixels().EncodePng(); }
    std::vector<std::uint8_t> EncodeToJpeg(int quality) const { return Pixels().EncodeJpeg(quality); }

    bool IsOpaque() const override;
    /// Known for a picture read from a file, until it changes.
    std::array<PixelRect, 2> OpaqueParts() const override;
    GpuTexture& Gpu() const override;
    bool SendToDevice(std::int64_t mostPixels = ALL_PIXELS) const override;
    /// Whether its pixels are in main memory now.
    bool HoldsPixels() const { return !m_picture.Pixels.empty(); }

private:
    /// The picture in main memory, read again from the file if need be. It stays there from now on.
    const Picture& Pixels() const;
    /// The same, for a change: the texture no longer matches its file.
    Picture& PixelsToChange();
    void MarkChanged(const PixelRect& area);
    /// Takes over the pixels that are being decoded, if they are.
    void AwaitDecoding() const;

    /// What a worker makes of the file: with a room's pictures decoding at once, the main thread has no time to
    /// look at every pixel for whether the upload must premultiply them.
    struct Decoded {
        Picture Pixels;
        bool IsOpaque = false;
        std::array<PixelRect, 2> OpaqueParts{};
    };

    mutable Picture m_picture;
    mutable Background::Future<std::optional<Decoded>> m_decoding;
    Path m_file;  ///< Empty once the pixels differ from the file's, or when there is none.
    mutable bool m_keepsPixels = false;
    TextureFormat m_format = TextureFormat::RGBA32;
    mutable PixelRect m_changedArea;         ///< Not yet uploaded.
    mutable std::optional<bool> m_isOpaque;  ///< Worked out on demand.
    /// Found by the worker that decodes the file, since looking for them takes a look at every pixel.
    mutable std::array<PixelRect, 2> m_opaqueParts{};
    bool m_isReadOnlyWhereWritten = false;
    /// The rows last read by ReadRows, and the source's version they were read at, while nothing else changed it.
    struct RowsRead {
        std::vector<int> Rows;
        std::uint64_t Version = 0;
    };
    std::optional<RowsRead> m_rowsRead;
};

}  // namespace Engine
