/*
 * Follows pictures from files and from code into device memory and back, and checks both the
 * pixels and the cost: memory held, bytes read, and pixels uploaded, cleared or read back. A
 * texture has a copy in main memory and one on the device, and many tests turn on which of the two
 * is current and when one is made or let go of. The counters run on, so the tests compare
 * differences. The later tests cover the reuse of device memory and of temporary targets, and then
 * materials: where their values come from and how faults are reported. Some helpers read figures
 * from /proc and so need Linux.
 */
#include <fstream>

#include "RenderTest.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Background.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Textures = RenderTest;
using Materials = RenderTest;

// At half alpha, colours kept multiplied by their alpha lose a little when divided again, so this
// one is mostly compared with LooksLike rather than exactly.
constexpr Color32 FAINT_ORANGE{255, 128, 0, 128};

Picture Corners() {
    Picture picture(2, 2);
    // The rows run from the bottom: red and green lie below, the faint orange and the empty pixel
    // above.
    picture.Pixels = {RED, GREEN, FAINT_ORANGE, NOTHING};
    return picture;
}

TEST_F(Textures, PixelsKeepTheirPlaceAndStraightAlphaThroughFileAndDevice) {
    WritePicture("Art/Corners.png", Corners());
    const auto texture = Resources::Load<Texture2D>("Art/Corners");
    texture->SetFilter(FilterMode::Point);
    RenderTexture target(4, 4);
    Graphics::Blit(*texture, target);

    Texture2D copy(2, 2);
    // Each texel covers 2 by 2 pixels of the target. Reading from (1, 1) takes the four middle
    // pixels, one of each texel; the area of 9 by 9 reaches beyond both target and copy, and must
    // be cut to what fits.
    copy.ReadPixels(target, {1, 1, 9, 9});
    for (int index = 0; index < 4; ++index) {
        EXPECT_THAT(copy.GetPixels32()[index], LooksLike(Corners().Pixels[index])) << index;
    }

    // The texture has been drawn already, so the change must reach a device copy that exists.
    // Texel (1, 1) covers the target's pixels 2 and 3 each way, hence the probe at (3, 3).
    texture->SetPixel(1, 1, BLUE.ToColor());
    Graphics::Blit(*texture, target);
    EXPECT_EQ(target.Read().At(3, 3), BLUE);
    EXPECT_EQ(target.Clone()->Read().Pixels, target.Read().Pixels);
}

TEST_F(Textures, APictureFromAFileKnowsTheOpaqueBandsThroughItsMiddleUntilItChanges) {
    // A panel with a clear margin, a soft edge and cut corners, as a page's frame: opaque from 3 to 37 across and
    // from 3 to 27 up, less a square of 4 at each corner.
    Picture panel(40, 30);
    for (int y = 2; y < 28; ++y) {
        for (int x = 2; x < 38; ++x) {
            const bool isEdge = x == 2 || y == 2 || x == 37 || y == 27;
            const bool isCorner = (x < 7 || x >= 33) && (y < 7 || y >= 23);
            panel.At(x, y) = isCorner ? NOTHING : isEdge ? FAINT_ORANGE : WHITE;
        }
    }
    WritePicture("Art/Panel.png", panel);
    const auto texture = Resources::Load<Texture2D>("Art/Panel");
    // Given as x, y, width and height: between the corners x runs from 7 to 32 and y from 3 to 26,
    // and from side to side x runs from 3 to 36 and y from 7 to 22.
    const std::array<PixelRect, 2> bands{PixelRect{7, 3, 26, 24}, PixelRect{3, 7, 34, 16}};
    EXPECT_EQ(texture->OpaqueParts(), bands) << "from top to bottom between the corners, and from side to side";
    EXPECT_FALSE(texture->IsOpaque());

    texture->SetPixel(20, 15, FAINT_ORANGE.ToColor());
    EXPECT_EQ(texture->OpaqueParts(), (std::array<PixelRect, 2>{})) << "not looked for again";
    Picture plain(4, 4, WHITE);
    EXPECT_EQ(Texture2D(plain).OpaqueParts()[0], PixelRect(0, 0, 4, 4)) << "an opaque picture is opaque throughout";
}

TEST_F(Textures, APictureSentAheadGoesUpABandOfRowsAtATimeAndArrivesWhole) {
    // As a puzzle's backdrop sent while the camera turns to it: a picture larger than a frame's share.
    Picture stripes(300, 200);
    for (int y = 0; y < 200; ++y) {
        std::fill_n(&stripes.At(0, y), 300, Color32(static_cast<std::uint8_t>(y), 40, 200, 255));
    }
    const Texture2D picture(stripes);
    std::vector<std::int64_t> sent;
    std::int64_t before = GpuTexture::AllUploadedPixels();
    const std::int64_t cleared = GpuTexture::AllClearedPixels();
    // The call returns true as long as it had something to send, so the loop runs twice, for 100
    // rows each of the 200, and the third call ends it. Since the colour changes with the row, a
    // band that lands in the wrong place shows in the comparison below.
    while (picture.SendToDevice(100 * 300)) {
        const std::int64_t now = GpuTexture::AllUploadedPixels();
        sent.push_back(now - std::exchange(before, now));
    }
    EXPECT_EQ(sent, (std::vector<std::int64_t>{100 * 300, 100 * 300}));
    EXPECT_EQ(GpuTexture::AllClearedPixels(), cleared) << "its device copy is all written before a draw reads it";
    EXPECT_EQ(picture.Gpu().ReadStraight(picture.Area()).Pixels, stripes.Pixels);
    EXPECT_FALSE(picture.SendToDevice()) << "up to date";
}

TEST_F(Textures, APictureFromAFileGivesItsMainMemoryBackToTheSystemAsItGoesToTheDevice) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in an allocator of its own";
#endif
    // As a room's faces sent while its mask is down: no trim comes before the next room is left.
    constexpr int FACES = 12;
    constexpr double FACE_MEGABYTES = 2;
    Picture face(1024, 512);
    for (int y = 0; y < face.Height; ++y) {
        std::fill_n(&face.At(0, y), face.Width, Color32(static_cast<std::uint8_t>(y), 90, 30, 255));
    }
    std::vector<std::shared_ptr<Texture2D>> faces;
    for (int index = 0; index < FACES; ++index) {
        WritePicture(fmt::format("Art/Face{}.png", index), face);
        faces.push_back(Resources::Load<Texture2D>(fmt::format("Art/Face{}", index)));
        faces.back()->SendToDevice(1);  // Decoded, and its device copy made and cleared.
    }
    // Every other one is sent, so that what is let go of lies between what is held, as in a game's pools.
    const double held = ResidentMegabytes();
    for (int index = 1; index < FACES; index += 2) {
        EXPECT_TRUE(faces[index]->SendToDevice());
        EXPECT_FALSE(faces[index]->HoldsPixels());
    }
    // Work still running in the background could hold memory, so it gets up to ten seconds to
    // finish before the measurement.
    Background::AwaitQuiet(std::chrono::seconds(10));
    // Six faces of 2 MiB are let go of, 12 in all; half of that, 6 MiB, must be seen to return,
    // which leaves room for whatever else the process takes meanwhile.
    EXPECT_LT(ResidentMegabytes(), held - FACES / 2 * FACE_MEGABYTES / 2);
    EXPECT_EQ(faces.back()->Gpu().ReadStraight({0, 300, 1024, 1}).At(7, 0), face.At(7, 300));
}

TEST_F(Textures, RowsReadAgainIntoTheirCopyAreReadOnlyWhereTheSourceChangedSince) {
    // As the rows that judge a stroke, read into the copy kept for them after each stroke.
    RenderTexture canvas(64, 32);
    Picture stripes(64, 32);
    for (int y = 0; y < 32; ++y) {
        std::fill_n(&stripes.At(0, y), 64, Color32(0, static_cast<std::uint8_t>(y * 8), 255, 255));
    }
    Graphics::Blit(Texture2D(stripes), canvas);
    const std::vector<int> rows{3, 4, 10, 11, 20};
    Texture2D copy(64, 32);
    const auto readRows = [&] {
        const std::int64_t before = canvas.Gpu().ReadBackPixels();
        copy.ReadRows(canvas, rows);
        // Worked out before the comparison below, which reads the canvas as well and would add to
        // the count.
        const std::int64_t read = canvas.Gpu().ReadBackPixels() - before;
        for (const int row : rows) {
            EXPECT_EQ(copy.GetPixels32({0, row, 64, 1}), canvas.Read({0, row, 64, 1}).Pixels) << row;
        }
        return read;
    };
    const auto dab = [&](const Rect& area) {
        DrawContext brush(canvas);
        brush.DrawQuads(MakeQuad(area, {0, 0, 1, 1}, RED), {});
    };

    EXPECT_EQ(readRows(), 5 * 64);
    EXPECT_EQ(readRows(), 0) << "nothing changed";
    dab({8, 9, 4, 4});
    // The dab covers rows 9 to 12, of which only 10 and 11 are asked for, at 4 pixels each.
    EXPECT_LE(readRows(), 2 * 4) << "rows 10 and 11, where the dab is";
    dab({40, 2, 4, 4});
    dab({50, 18, 4, 4});
    // The dabs lie apart, at x 40 and x 50. One box around both would read 14 pixels in each of
    // three rows, 42 in all, where 12 are enough, so the changes must be kept apart.
    EXPECT_LE(readRows(), 2 * 4 + 4) << "rows 3 and 4 at one dab, and 20 at the other";
    copy.SetPixel(30, 3, Color::White());
    // Once the copy has been written to, it no longer mirrors the canvas even where the canvas
    // stood still, so the five rows are read whole.
    EXPECT_EQ(readRows(), 5 * 64) << "the copy changed too";
}

TEST_F(Textures, APictureFromAFileLeavesMainMemoryOnceDrawnUnlessTheGameReadsIt) {
    WritePicture("Art/Corners.png", Corners());
    const auto texture = Resources::Load<Texture2D>("Art/Corners");
    RenderTexture target(2, 2);
    Graphics::Blit(*texture, target);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_FALSE(texture->IsOpaque());
    // Asking for the pixels after they were let go of must bring them back exactly, not merely
    // close, so no rounding may have crept in.
    EXPECT_EQ(texture->GetPixels32()[2], FAINT_ORANGE);

    texture->SetPixel(0, 0, BLUE.ToColor());
    Graphics::Blit(*texture, target);
    // After a change the file no longer tells what the texture holds, so drawing must not let the
    // pixels go. The same goes for the texture made in code below, which has no file at all.
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_EQ(target.Read().At(0, 0), BLUE);

    Texture2D made(Corners());
    Graphics::Blit(made, target);
    EXPECT_TRUE(made.HoldsPixels());
}

TEST_F(Textures, ABlankTextureTakesMainMemoryOnlyOnceItIsReadOrChangedThere) {
    // A canvas's blank start page is drawn and never read: it needs no picture in main memory.
    Texture2D page(64, 32);
    RenderTexture target(64, 32);
    target.Clear(BLUE.ToColor());
    Graphics::Blit(page, target);
    EXPECT_FALSE(page.HoldsPixels());
    EXPECT_FALSE(page.IsOpaque());
    // The blank page turns the blue target empty, which shows that Blit replaces what is there
    // rather than blending over it.
    EXPECT_EQ(target.Read().At(40, 20), NOTHING);

    page.Resize(16, 8);
    // Resizing leaves the page blank, and still without pixels of its own; it is the GetPixel that
    // follows which makes them.
    EXPECT_FALSE(page.HoldsPixels());
    EXPECT_EQ(page.GetPixel(15, 7), NOTHING.ToColor());
    EXPECT_TRUE(page.HoldsPixels());

    page.Resize(64, 32);
    page.SetPixel(1, 1, RED.ToColor());
    Graphics::Blit(page, target);
    EXPECT_EQ(target.Read().At(1, 1), RED);
    EXPECT_EQ(target.Read().At(2, 1), NOTHING);

    // Written on the device, as glyphs are, it still takes none, and reads back what was written.
    Texture2D atlas(64, 32);
    // The two pixels go to (2, 3) and (3, 3), so in the row-by-row list of a 64 wide texture the
    // green one is at 3 * 64 + 3 and the next is still empty.
    atlas.WriteToDevice({2, 3, 2, 1}, std::vector{FAINT_ORANGE, GREEN});
    Graphics::Blit(atlas, target);
    EXPECT_FALSE(atlas.HoldsPixels());
    EXPECT_THAT(target.Read().At(2, 3), LooksLike(FAINT_ORANGE));
    EXPECT_THAT(atlas.GetPixels32()[3 * 64 + 3], LooksLike(GREEN));
    EXPECT_EQ(atlas.GetPixels32()[3 * 64 + 4], NOTHING);
}

TEST_F(Textures, BilinearReadsHaveTexelCentresAtHalfOffsets) {
    const Texture2D texture(Corners());
    EXPECT_EQ(texture.GetPixelBilinear(0.25f, 0.25f), RED.ToColor());
    // In a texture two texels wide the centres lie at 0.25 and 0.75, so 0.5 is halfway and mixes
    // red and green equally. At 1, beyond the last centre, the result is plain green and nothing
    // is mixed in from the opposite side.
    EXPECT_EQ(texture.GetPixelBilinear(0.5f, 0.25f), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(texture.GetPixelBilinear(1, 0), GREEN.ToColor());
}

TEST_F(Textures, APictureWrittenAsPngReadsBackPixelForPixel) {
    // Sizes around the bands of rows that are compressed apart, with colours that change from pixel to pixel.
    for (const IVec2 size : {IVec2(1, 1), IVec2(3, 200), IVec2(257, 64), IVec2(1120, 840)}) {
        Picture picture(size.x, size.y);
        for (std::size_t index = 0; index < picture.Pixels.size(); ++index) {
            const auto value = static_cast<std::uint8_t>(index * 7919 % 251);
            // Odd values get full alpha and even ones their own value, so opaque and partly
            // transparent pixels alternate irregularly, and a colour lost under a low alpha would
            // be noticed.
            picture.Pixels[index] = Color32(value, static_cast<std::uint8_t>(index / 3), 200, value % 2 ? 255 : value);
        }
        const std::optional<Picture> read = Picture::Decode(picture.EncodePng());
        ASSERT_TRUE(read) << size.x << "x" << size.y;
        EXPECT_EQ(IVec2(read->Width, read->Height), size);
        EXPECT_TRUE(read->Pixels == picture.Pixels) << size.x << "x" << size.y;
    }
}

/// A figure of the process's memory from the kernel: "VmRSS:" for now, "VmHWM:" for the most since the peak's reset.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && !line.starts_with(field)) {
    }
    // The kernel gives the figure in kB, which stod reads up to the unit. If no line starts with
    // the field, the line is empty at the end of the file and substr throws, so a missing figure
    // does not pass for zero.
    return std::stod(line.substr(field.size())) / 1024;
}

TEST_F(Textures, APngIsDecodedStraightIntoItsPixelsWithoutASecondCopy) {
    // A room's six faces and its sprites decode at once, so every copy a decode makes on the way adds up.
    constexpr int SIDE = 4096;  // 64 MiB of pixels.
    constexpr double PICTURE_MEGABYTES = SIDE * SIDE * 4 / 1024.0 / 1024.0;
    std::vector<std::uint8_t> png;
    {
        Picture picture(SIDE, SIDE);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                picture.At(x, y) = Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255);
            }
        }
        png = picture.EncodePng();
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // Starts the peak afresh.
    const double before = StatusMegabytes("VmRSS:");
    const std::optional<Picture> read = Picture::Decode(png);
    ASSERT_TRUE(read);
    // Both coordinates wrap at 256: 300 - 256 = 44 and 4000 - 15 * 256 = 160.
    EXPECT_EQ(read->At(300, 4000), Color32(44, 160, 90, 255));  // Bottom row first.
#if !defined(__SANITIZE_ADDRESS__)  // Its allocator keeps freed blocks aside, so there the peak tells nothing.
    // The pixels alone take 64 MiB, so the peak may rise by 80 at most; a second full copy would
    // need 128.
    EXPECT_LT(StatusMegabytes("VmHWM:") - before, PICTURE_MEGABYTES * 1.25);
#endif
}

TEST_F(Textures, ANewTextureSendsTheDeviceOnlyWhatIsDrawnIntoIt) {
    // A glyph atlas starts empty and large, and gets a few glyphs at a time.
    Texture2D atlas(1024, 1024);
    const std::vector<Color32> glyph(20 * 27, FAINT_ORANGE);
    atlas.SetPixels32({100, 200, 20, 27}, glyph);
    RenderTexture target(1024, 1024);
    Graphics::Blit(atlas, target);
    // 540 pixels of over a million. The rest was never sent, yet must read as empty at (500, 500),
    // so it has to be blank on the device without an upload.
    EXPECT_EQ(atlas.Gpu().UploadedPixels(), 20 * 27);
    const Picture shown = target.Read();
    EXPECT_THAT(shown.At(110, 210), LooksLike(FAINT_ORANGE));
    EXPECT_EQ(shown.At(500, 500).a, 0);

    // Made blank again at the same size, it is blank on the device too.
    atlas.Resize(1024, 1024);
    Graphics::Blit(atlas, target);
    EXPECT_EQ(target.Read().At(110, 210).a, 0);
}

TEST_F(Textures, APartlyTransparentPictureReachesTheDeviceWholeAndInPlaceAcrossItsBandsOfRows) {
    // The upload converts bands of rows on the workers: every band, and a changed area that starts inside one, lands
    // where it belongs.
    const auto colourAt = [](int x, int y, std::uint8_t alpha) {
        return Color32(static_cast<std::uint8_t>(x * 255 / 300), static_cast<std::uint8_t>(y * 255 / 200), 90, alpha);
    };
    Picture picture(300, 200);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            picture.At(x, y) = colourAt(x, y, static_cast<std::uint8_t>(128 + (x + y) % 128));
        }
    }
    Texture2D texture(std::move(picture));
    texture.SetFilter(FilterMode::Point);
    RenderTexture target(300, 200);
    Graphics::Blit(texture, target);
    const std::vector<Color32> patch(41 * 70, FAINT_ORANGE);
    // The patch covers x 17 to 57 and y 61 to 130. The probes below sit on its edges and just
    // outside them, at x = 16 and y = 131, where the first picture must have survived.
    texture.SetPixels32({17, 61, 41, 70}, patch);
    Graphics::Blit(texture, target);

    const Picture shown = target.Read();
    for (const IVec2 at : {IVec2(0, 0), IVec2(299, 63), IVec2(5, 64), IVec2(150, 128), IVec2(299, 199)}) {
        EXPECT_THAT(shown.At(at.x, at.y),
                    LooksLike(colourAt(at.x, at.y, static_cast<std::uint8_t>(128 + (at.x + at.y) % 128))))
            << at.x << "," << at.y;
    }
    for (const IVec2 at : {IVec2(17, 61), IVec2(57, 64), IVec2(30, 130)}) {
        EXPECT_THAT(shown.At(at.x, at.y), LooksLike(FAINT_ORANGE)) << at.x << "," << at.y;
    }
    EXPECT_THAT(shown.At(16, 61), LooksLike(colourAt(16, 61, static_cast<std::uint8_t>(128 + 77 % 128))));
    EXPECT_THAT(shown.At(30, 131), LooksLike(colourAt(30, 131, static_cast<std::uint8_t>(128 + 161 % 128))));
}

TEST_F(Textures, PicturesThatAreCutShortAreLeftOutWithAWordAndFailTheContentCheck) {
    const Picture picture(40, 40, GREEN);
    // The second round writes JPEG bytes under the same name ending in .png, so the format must be
    // told from the contents. The bytes are copied for each round because they are cut short
    // below.
    for (auto bytes : {picture.EncodePng(), picture.EncodeJpeg(100)}) {
        // A new runtime with only the temporary folder, so that the second round does not meet
        // what the first one loaded as Art/Torn.
        Restart([this](RuntimeOptions& options) { options.assetFolders = {TempFolder() / "assets"}; });
        Texture2D texture(2, 2);
        ASSERT_TRUE(texture.LoadImage(bytes));
        EXPECT_THAT(texture.GetPicture().At(39, 39), LooksLike(GREEN));
        bytes.resize(bytes.size() - 24);
        // LoadImage tells of the failure by its result alone: the list of errors below holds just
        // the one from loading the asset.
        EXPECT_FALSE(texture.LoadImage(bytes));
        WriteAsset("Art/Torn.png", std::string(bytes.begin(), bytes.end()));
        const auto torn = Resources::Load<Sprite>("Art/Torn");
        ASSERT_TRUE(torn);
        // The sprite still exists, with an empty picture in place of the damaged one, so a game
        // can go on with it.
        EXPECT_EQ(torn->GetTexture()->GetPixel(0, 0).a, 0);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Art/Torn.png: the picture is damaged")));
        Restart([this](RuntimeOptions& options) { options.assetFolders = {TempFolder() / "assets"}; });
        EXPECT_THAT(ContentCheck::Run(), testing::ElementsAre(HasSubstr("Art/Torn.png: the picture is damaged")));
        TakeErrors();
    }
}

TEST_F(Textures, APictureDamagedInsideIsLoggedAndBlankOnceNeeded) {
    std::vector<std::uint8_t> bytes = Picture(40, 40, GREEN).EncodePng();
    // A PNG has 8 bytes of signature, 25 of header chunk and 8 for the length and type of the data
    // chunk, 41 together. It ends with 4 bytes of checksum and 12 of end chunk. Leaving both ends
    // intact keeps the size readable, so the damage comes to light only when the pixels are
    // decoded.
    constexpr std::size_t PIXELS_START = 41;  // After the signature, the header and the data chunk's start.
    constexpr std::size_t CHECK_AND_END = 16;
    for (std::size_t index = PIXELS_START; index < bytes.size() - CHECK_AND_END; ++index) {
        bytes[index] ^= 0x5A;
    }
    WriteAsset("Art/Spoilt.png", std::string(bytes.begin(), bytes.end()));
    const auto texture = Resources::Load<Texture2D>("Art/Spoilt");
    EXPECT_EQ(texture->Size(), Vec2(40, 40));
    RenderTexture target(40, 40);
    Graphics::Blit(*texture, target);
    EXPECT_EQ(target.Read().At(20, 20).a, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Art/Spoilt.png")));
}

/// What this thread has read from files so far, in bytes.
std::int64_t BytesReadHere() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value && key != "rchar:") {
    }
    // The figure counts what passed through read calls, whether it came from the disk or the
    // system's cache, so files just written count as well. It is this thread's own, and leaves out
    // what the workers read.
    return value;
}

int ThreadsNow() {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Goes word by word, so the number follows right after the key; without the key the result is
    // 0.
    while (status >> key && key != "Threads:") {
    }
    int threads = 0;
    status >> threads;
    return threads;
}

TEST_F(Textures, ManyPicturesMadeAtOnceAreReadOnAFewWorkersAndArriveWholeUnlessLetGoOfFirst) {
    constexpr int PICTURES = 48;
    constexpr int SIDE = 96;  // Noise of this size makes a file of some 36 KiB.
    constexpr std::int64_t READ_PER_PICTURE = 8 << 10;
    std::vector<Picture> pictures;
    std::uint32_t noise = 1;
    for (int index = 0; index < PICTURES; ++index) {
        Picture& picture = pictures.emplace_back(SIDE, SIDE);
        for (Color32& pixel : picture.Pixels) {
            noise = noise * 1664525 + 1013904223;
            // Noise hardly compresses, which keeps the files large against the 8 KiB allowed for
            // each. Pictures with an even index are opaque, and the others take the noise's low
            // byte as alpha.
            pixel = Color32(noise >> 24, noise >> 16, noise >> 8, index % 2 == 0 ? 255 : noise);
        }
        WritePicture(fmt::format("Art/Noise{}.png", index), picture);
    }
    const int threadsBefore = ThreadsNow();
    const std::int64_t readBefore = BytesReadHere();
    std::vector<std::unique_ptr<Texture2D>> textures;
    for (int index = 0; index < PICTURES; ++index) {
        textures.push_back(
            std::make_unique<Texture2D>(TempFolder() / "assets" / fmt::format("Art/Noise{}.png", index)));
    }
    // Measured before anything asks for pixels, since such a call may have to decode on this
    // thread. 48 pictures may cost 384 KiB here, far less than the whole files, so the constructor
    // may read only a little of each.
    EXPECT_LT(BytesReadHere() - readBefore, PICTURES * READ_PER_PICTURE);
    EXPECT_LE(ThreadsNow() - threadsBefore, Background::WorkerCount());
    for (int index = 0; index < PICTURES; ++index) {
        EXPECT_EQ(textures[index]->IsOpaque(), index % 2 == 0) << index;
        EXPECT_EQ(textures[index]->GetPicture().Pixels, pictures[index].Pixels) << index;
    }

    // As a room built ahead and dropped: what no worker has taken yet is not decoded, here or anywhere.
    const std::int64_t readBeforeDropping = BytesReadHere();
    for (int index = 0; index < PICTURES; ++index) {
        // Destroyed at the end of each turn, before its picture was ever asked for.
        const Texture2D dropped(TempFolder() / "assets" / fmt::format("Art/Noise{}.png", index));
    }
    EXPECT_LT(BytesReadHere() - readBeforeDropping, PICTURES * READ_PER_PICTURE);
}

TEST_F(Textures, APictureReadFromItsEndsIsLeftOutWithTheWordThatSaysWhy) {
    const Picture noise = [] {
        Picture picture(64, 64);
        std::uint32_t value = 7;
        for (Color32& pixel : picture.Pixels) {
            value = value * 1664525 + 1013904223;
            pixel = Color32(value >> 24, value >> 16, value >> 8, 255);
        }
        return picture;
    }();
    const std::vector<std::uint8_t> png = noise.EncodePng();
    std::vector<std::uint8_t> cut = png;
    cut.resize(cut.size() - 24);
    // A JPEG may hold thousands of bytes before the part that gives its size.
    std::vector<std::uint8_t> jpeg = noise.EncodeJpeg(90);
    constexpr std::size_t NOTE_BYTES = 6000;
    // The marker of an application segment, then its length, high byte first. The length counts
    // its own two bytes but not the marker, so the segment takes 2 + 6000 bytes. It goes in right
    // after the two bytes that open a JPEG.
    std::vector<std::uint8_t> note{0xFF, 0xE1, NOTE_BYTES >> 8, NOTE_BYTES & 0xFF};
    note.resize(2 + NOTE_BYTES, 'x');
    jpeg.insert(jpeg.begin() + 2, note.begin(), note.end());
    ASSERT_GT(cut.size(), 8u << 10);  // Far more than its ends.

    struct Case {
        std::string name;
        std::optional<std::vector<std::uint8_t>> bytes;  ///< None: no such file.
        std::string error;
    };
    const std::vector<Case> cases{{"Whole.png", png, ""},
                                  {"Noted.jpg", jpeg, ""},
                                  {"Cut.png", cut, "Cut.png: the picture is damaged, and is left out"},
                                  {"Gone.png", std::nullopt, "Gone.png: the picture is unreadable, and is left out"},
                                  {"Folder.png", std::vector<std::uint8_t>{}, "Folder.png: the picture is unreadable"}};
    for (const Case& test : cases) {
        const Path file = TempFolder() / "assets" / test.name;
        // A directory in the file's place: the path exists but cannot be read as a picture. Its
        // empty list of bytes is never written.
        if (test.name == "Folder.png") {
            std::filesystem::create_directories(file);
        } else if (test.bytes) {
            WriteAsset(test.name, std::string(test.bytes->begin(), test.bytes->end()));
        }
        const Texture2D texture(file);
        if (test.error.empty()) {
            EXPECT_EQ(texture.Size(), Vec2(64, 64)) << test.name;
            // Compared with a decode of the same bytes and not with the noise, since JPEG does not
            // keep pixels exactly.
            EXPECT_EQ(texture.GetPicture().Pixels, Picture::Decode(*test.bytes)->Pixels) << test.name;
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << test.name;
        } else {
            // A picture that is left out is replaced by one of a single pixel, so its size can
            // still be asked for.
            EXPECT_EQ(texture.Size(), Vec2(1, 1)) << test.name;
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(test.error))) << test.name;
        }
    }
}

TEST_F(Textures, TheNextTextureOfASizeTakesOverTheDeviceMemoryOfOneJustLetGoOfAndShowsNothingOfIt) {
    // As the next room's faces take the last room's, two frames after they were let go of.
    Picture checks(SIDE, SIDE);
    for (int index = 0; index < SIDE * SIDE; ++index) {
        checks.Pixels[index] = (index + index / SIDE) % 2 == 0 ? RED : BLUE;
    }
    // Twice the size of the textures, because drawn one to one, point and smooth filtering look
    // the same. Here a filter left over from the earlier texture would show.
    RenderTexture doubled(2 * SIDE, 2 * SIDE);
    const auto drawn = [&](const Texture2D& texture) {
        Graphics::Blit(texture, doubled);
        return doubled.Read().Pixels;
    };
    Runtime::Service<RenderPipeline>();  // Which lets go of what is kept too long, once a frame.
    GpuTexture::ForgetLetGo();           // What other tests left.
    auto last = std::make_unique<Texture2D>(checks);
    last->SetFilter(FilterMode::Point);
    drawn(*last);
    last.reset();
    Step(2);
    const std::int64_t made = GpuTexture::AllMadePixels();

    // Sent whole, it draws with the settings of a new texture, as one on new memory does.
    auto next = std::make_unique<Texture2D>(checks);
    const std::vector<Color32> shown = drawn(*next);
    // No new memory for this one. The temporary in the next line finds nothing to take over, as
    // the texture before still holds it, and so needs 64 * 64 pixels more.
    EXPECT_EQ(GpuTexture::AllMadePixels(), made);
    EXPECT_EQ(shown, drawn(Texture2D(checks)));
    EXPECT_EQ(GpuTexture::AllMadePixels(), made + SIDE * SIDE);

    // Sent in part, the rest is cleared as on new memory.
    next.reset();
    Texture2D corner(SIDE, SIDE);
    corner.SetPixels32({0, 0, 4, 4}, std::vector<Color32>(16, GREEN));
    const Picture cornerShown = corner.Gpu().ReadStraight(corner.Area());
    EXPECT_EQ(GpuTexture::AllMadePixels(), made + SIDE * SIDE);
    EXPECT_EQ(cornerShown.At(1, 1), GREEN);
    EXPECT_EQ(cornerShown.At(SIDE / 2, SIDE / 2), NOTHING);

    // One that is drawn before anything is sent to it starts transparent on new memory.
    Texture2D(SIDE, SIDE).Gpu();
    EXPECT_EQ(GpuTexture::AllMadePixels(), made + 2 * SIDE * SIDE);

    // What is not taken over within a few frames is let go of, one a frame.
    const std::int64_t withKept = GpuTexture::AllHeldPixels();
    Step(5);
    EXPECT_EQ(GpuTexture::AllHeldPixels(), withKept - SIDE * SIDE);
    Step();
    EXPECT_EQ(GpuTexture::AllHeldPixels(), withKept - 2 * SIDE * SIDE);
}

TEST_F(Textures, ASpriteSharesItsPicturesTextureAndTakesItsSettings) {
    WritePicture("Art/Sign.png", Picture(200, 100));
    WriteAsset("Art/Sign.sprite.json", R"({"pivot": [0.5, 0], "pixelsPerUnit": 50, "wrap": "Repeat"})");
    const auto sprite = Resources::Load<Sprite>("Art/Sign");
    // 200 by 100 pixels at 50 to the unit are 4 by 2 units; the pivot at the middle of the lower
    // edge puts them from -2 to 2 across and from 0 upwards.
    EXPECT_EQ(sprite->Bounds(), (Rect{-2, 0, 4, 2}));
    EXPECT_EQ(sprite->GetTexture(), Resources::Load<Texture>("Art/Sign"));
    EXPECT_EQ(sprite->GetTexture()->Wrap(), WrapMode::Repeat);
}

TEST_F(Textures, ATemporaryIsReusedOnlyOnceItIsLetGo) {
    auto first = RenderTexture::GetTemporary(8, 8);
    // Kept only to be compared; it does not hold the texture.
    const RenderTexture* address = first.get();
    EXPECT_NE(RenderTexture::GetTemporary(8, 8).get(), address);
    first.reset();
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8).get(), address);
}

TEST_F(Textures, ATemporaryNotTakenForAWhileIsLetGo) {
    // Weak pointers leave the hold to the pool alone. Over 40 frames of 0.02 seconds the 4 by 4
    // one is taken each time and stays, and the 8 by 8 one is not asked for and must go.
    std::weak_ptr<RenderTexture> idle = RenderTexture::GetTemporary(8, 8);
    std::weak_ptr<RenderTexture> busy = RenderTexture::GetTemporary(4, 4);
    for (int frame = 0; frame < 40; ++frame) {
        Time::Advance(0.02);
        RenderTexture::GetTemporary(4, 4);
    }
    EXPECT_TRUE(idle.expired());
    EXPECT_FALSE(busy.expired());
}

TEST_F(Materials, ValuesComeFromOverridesThenTheMaterialThenTheShader) {
    WriteAsset("Shaders/Test/Mix.glsl", R"(
        uniform float _Red;
        uniform float _Green;
        uniform sampler2D _Blue;
        #pragma default _Red 1
        vec4 Shade() { return vec4(_Red, _Green, texture(_Blue, vUv).b, 1.0); })");
    WritePicture("Art/Black.png", Picture(1, 1, BLACK));
    WriteAsset("Mix.json", R"({"type": "Material", "shader": "Test/Mix", "values": {"_Blue": "Art/Black"}})");
    const auto material = Resources::Load<Material>("Mix");
    EXPECT_TRUE(material->HasProperty("_Green"));
    EXPECT_FALSE(material->HasProperty("_Color"));

    Camera& camera = MakeCamera();
    MakeBlock({0, 0, 8, 8}, WHITE).SetMaterial(material);
    SpriteRenderer& copied = MakeBlock({8, 0, 8, 8}, WHITE);
    copied.SetMaterial(material);
    // OwnMaterial gives this block a material of its own, so the change must not reach the first
    // block, which stays red. Without red, and with green unset and blue from the black picture,
    // the block is black.
    copied.OwnMaterial()->SetFloat("_Red", 0);
    SpriteRenderer& overridden = MakeBlock({16, 0, 8, 8}, WHITE);
    overridden.SetMaterial(material);
    overridden.Overrides.SetFloat("_Green", 1);
    overridden.Overrides.SetTexture("_Blue", Texture2D::White());
    // The copy must bring the overrides along: it is white like the block it was made from, where
    // the shared material alone would give red.
    Instantiate(overridden).GetTransform().SetPosition({24, 0, 0});
    camera.Render();

    const Picture picture = camera.TargetTexture->Read();
    EXPECT_EQ(picture.At(4, 4), RED);
    EXPECT_EQ(picture.At(12, 4), BLACK);
    EXPECT_EQ(picture.At(20, 4), WHITE);
    EXPECT_EQ(picture.At(28, 4), WHITE);
}

TEST_F(Materials, BrokenOnesAreReportedWithTheirFileAndFault) {
    WriteAsset("Shaders/Odd.glsl", "\n#pragma blend Sideways\n");
    const std::pair<const char*, const char*> cases[] = {
        {R"("shader": "Missing")", "no shader \"Missing\""},
        {R"("shader": "Odd")", "line 2"},
        {R"("values": {"_Colour": "#fff"})", "_Colour"},
        {R"("values": {"_MainTex": "Art/Missing"})", "Art/Missing"},
    };
    for (const auto& [members, fault] : cases) {
        // The same file is written anew for each case, so a load that failed must not be
        // remembered. The last two cases name no shader, and their fault lies in the values alone.
        WriteAsset("Broken.json", fmt::format(R"({{"type": "Material", {}}})", members));
        EXPECT_THAT([] { Resources::Load<Material>("Broken"); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Broken.json"), HasSubstr(fault))));
    }
}

TEST_F(Materials, AShaderThatDoesNotCompileSpoilsOnlyItsOwnRenderer) {
    Camera& camera = MakeCamera();
    // Making the shader does not fail, though colour is declared nowhere: the fault comes out when
    // the camera draws, as a logged error. The green block must be drawn all the same.
    const auto shader = std::make_shared<Shader>("Typo", "vec4 Shade() { return colour; }");
    MakeBlock({0, 0, 8, 8}, RED).SetMaterial(std::make_shared<Material>(shader));
    MakeBlock({8, 0, 8, 8}, GREEN);
    camera.Render();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Shader Typo")));
    EXPECT_EQ(camera.TargetTexture->Read().At(12, 4), GREEN);
}

}  // namespace
}  // namespace Engine
