/*
 * Covers how painted canvases are judged and what follows from it: restoring finished regions,
 * sampling pigments and colours, the sparks over an accepted region, and the check of stored
 * samples against their painting. Most tests fill small textures with known pixels, so that the
 * expected rates and pictures can be worked out by hand. Where only part of a canvas is read back
 * from the GPU, the result is compared with one from all the pixels, and the amount read is
 * bounded as well.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/puzzles/judging/AreaColorSampler.h"
#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/judging/RepairPaintSamplerCache.h"
#include "painting/puzzles/main/MainPaintParts.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/save/PigmentColor.h"
#include "support/EngineTest.h"

namespace Marlo {

namespace {

using Judging = EngineTest;

TEST_F(Judging, ARecordThatIsShortOrFinishedIsIgnored) {
    std::vector<RepairPaintingSetting> regions(3);
    // Two flags cannot cover three regions. The next record has a flag set for all three, which
    // leaves nothing to resume. Both are refused, and the regions stay as they were.
    EXPECT_FALSE(PaintingResults::Restore({{1, 0}}, regions));
    EXPECT_FALSE(PaintingResults::Restore({{1, 1, 1, 0}}, regions));
    EXPECT_FALSE(regions[0].IsComplete);
    EXPECT_TRUE(PaintingResults::Restore({{1, 0, 1}}, regions));
    EXPECT_EQ(PaintingResults::Record(regions).PreRenderCompleteness, (std::vector{1, 0, 1}));
}

TEST_F(Judging, NodesKeepThePigmentThatLastChangedThem) {
    RepairPaintingSetting region;
    // The one region wants Red and owns nodes 0 and 1 of the 4 that a sampler of size 2 has (2 x
    // 2).
    const RepairPaintSamplerCache cache{{{0, static_cast<int>(PigmentColor::Red), {0, 1}}}, 4, {2}};
    RepairPaintSampler sampler(2, 1, cache, {&region});
    Texture2D page(2, 2);

    page.Fill({0, 0, 255, 255});
    sampler.UpdatePaintedSliced(0, 1, page, PigmentColor::Blue);
    // The page has not changed since the Blue update, so no node takes on Red. The nodes still
    // count as Blue, which is wrong for this region, and no region qualifies as the best.
    sampler.UpdatePaintedSliced(0, 1, page, PigmentColor::Red);
    EXPECT_EQ(sampler.GetResult().WrongColorRate, 1);
    EXPECT_EQ(sampler.GetResult().BestRegion, -1);

    page.Fill({255, 0, 0, 255});
    sampler.UpdatePaintedSliced(0, 1, page, PigmentColor::Red);
    EXPECT_EQ(sampler.GetResult().CorrectRate, 1);
    // The region is fully covered, but it owns only 2 of the 4 painted nodes; the other half of
    // the paint lies outside it.
    EXPECT_EQ(sampler.GetResult().IncorrectRate, 0.5f);

    region.IsComplete = true;
    // A finished region no longer accepts paint, so its two nodes now count as incorrect along
    // with the others. The sampler reads IsComplete through the pointer it was given, so the
    // change counts without another update.
    EXPECT_EQ(sampler.GetResult().IncorrectRate, 1);
}

TEST_F(Judging, ACacheThatDoesNotFitIsRefused) {
    EXPECT_ANY_THROW(RepairPaintSampler(2, 1, {{}, 6, {}}, {}));
    // Here the count does agree with the size, 200 x 200 = 40000, and the cache is refused all the
    // same, so a matching count alone is not enough.
    EXPECT_ANY_THROW(RepairPaintSampler(200, 1, {{}, 40000, {}}, {}));
}

TEST_F(Judging, AStrokeIsJudgedOnTheRowsThatTheScanReadsAloneAsOnTheWholeCanvas) {
    // A canvas of the main painting's size, with paint of every alpha in stripes that change on every row and column.
    constexpr int WIDTH = 1120;
    constexpr int HEIGHT = 840;
    // Without the cast this would be an integer division, 840 / 1120, which gives 0.
    constexpr float RATIO = static_cast<float>(HEIGHT) / WIDTH;
    Texture2D paint(WIDTH, HEIGHT);
    std::vector<Color32> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Neighbouring pixels differ by 7 along a row and by 13 along a column, modulo 256, so
            // a sample taken from a row or column beside the right one gets another value.
            const auto level = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
            pixels[static_cast<std::size_t>(y) * WIDTH + x] = {level, 90, static_cast<std::uint8_t>(y % 256), level};
        }
    }
    paint.SetPixels32(pixels);
    RenderTexture canvas(WIDTH, HEIGHT);
    Graphics::Blit(paint, canvas);

    Puzzles::AreaColorSampler whole(nullptr, 50);
    whole.CalculateSample(RenderTextureHelper::RenderTex2Tex2D(canvas), RATIO);
    Puzzles::AreaColorSampler rows(nullptr, 50);
    std::size_t rowsRead = 0;
    // RenderRows2Tex2D asks this callback which rows it should copy, and the sampler answers with
    // those its scan will read. If RowsRead left one out, the samples below would differ from
    // those of the whole canvas.
    const auto copy = RenderTextureHelper::RenderRows2Tex2D(canvas, [&](const Texture2D& texture) {
        std::vector<int> picked = rows.RowsRead(texture, RATIO);
        rowsRead = picked.size();
        return picked;
    });
    rows.CalculateSample(copy, RATIO);

    EXPECT_EQ(rows.SampleData(), whole.SampleData());
    // 50 columns, and 50 x 0.75 = 37.5 cut down to 37 rows. The check also keeps two empty results
    // from passing as equal.
    EXPECT_EQ(rows.SampleData().size(), 50u * 37);
    EXPECT_LE(rowsRead, 2u * 37);  // Two rows of the canvas for each row of samples, and none besides.
}

TEST_F(Judging, SparksRiseFromTheAcceptedRegionsPaintAloneWhichIsAllThatIsReadBackOfIt) {
    // A page of paint everywhere, over a map of two small regions and the space between them.
    constexpr int WIDTH = 160;
    constexpr int HEIGHT = 120;
    // These colours only label the regions on the map. They are what PlayParticle is given to find
    // a region by, and have nothing to do with the colours of the paint.
    const Color32 sun{90, 90, 90, 255};
    const Color32 field{200, 200, 200, 255};
    const auto isIn = [](int x, int y, PixelRect area) { return area.Contains(PixelRect{x, y, 1, 1}); };
    const PixelRect sunArea{10, 70, 30, 24};
    const PixelRect fieldArea{100, 8, 40, 20};
    std::vector<Color32> map(static_cast<std::size_t>(WIDTH) * HEIGHT);
    std::vector<Color32> paint(map.size());
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * WIDTH + x;
            map[at] = isIn(x, y, sunArea) ? sun : isIn(x, y, fieldArea) ? field : Color32{0, 0, 0, 0};
            // Each pixel's paint holds its own position, which fits in a byte as both sides are
            // below 256, so a picture shifted by even one pixel fails the comparison.
            paint[at] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 40, 255};
        }
    }
    const auto regions = std::make_shared<Texture2D>(WIDTH, HEIGHT);
    regions->SetPixels32(map);
    Texture2D painted(WIDTH, HEIGHT);
    painted.SetPixels32(paint);
    const auto canvas = std::make_shared<RenderTexture>(WIDTH, HEIGHT);
    Graphics::Blit(painted, *canvas);

    Puzzles::MainPaintFX fx;
    fx.Effect = &SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    fx.Init(*canvas);
    // The sparks' picture is the paint where the region lies and clear elsewhere, also after another region, and
    // whether where it lies was found ahead or not.
    for (const auto& [color, area] : {std::pair(sun, sunArea), std::pair(field, fieldArea)}) {
        if (color == field) {
            fx.PrepareRegion(regions, color.ToColor());  // As a stroke in it begins.
        }
        // Taken after PrepareRegion, so that what finding the region ahead may read is not counted
        // against the sparks.
        const std::int64_t readBefore = GpuTexture::AllReadBackPixels();
        fx.PlayParticle(canvas, regions, color.ToColor());
        const std::int64_t read = GpuTexture::AllReadBackPixels() - readBefore;
        std::vector<Color32> wanted(map.size());
        for (std::size_t at = 0; at < map.size(); ++at) {
            wanted[at] = map[at] == color ? paint[at] : Color32{0, 0, 0, 0};
        }
        const auto shape = fx.Effect->Shape.ShapeTexture->GetPixels32();
        EXPECT_TRUE(std::ranges::equal(shape, wanted));
        // For the first region that is 32 x 26 = 832 pixels out of the page's 19200.
        EXPECT_LE(read, (area.Width + 2) * (area.Height + 2));  // The region and a pixel around it.
    }

    // The cross-fade's picture is the page without that region's paint.
    const auto cleared = RenderTextureHelper::RenderTex2Tex2D(*fx.ClearCrossFade(canvas));
    for (std::size_t at = 0; at < map.size(); ++at) {
        // An ASSERT stops at the first wrong pixel, where an EXPECT could report thousands; the
        // index printed is y * 160 + x.
        ASSERT_EQ(cleared->GetPixels32()[at], map[at] == field ? Color32(0, 0, 0, 0) : paint[at]) << at;
    }
}

TEST_F(Judging, TheContentCheckRefusesRegionSamplesOfAnotherShapeThanTheirPainting) {
    EXPECT_THAT(ContentCheck::Run(), testing::IsEmpty());
    const auto paintings = Resources::Load<Puzzles::PuzzlePaintSettings>("Settings/PuzzlePaintSettings");
    // The settings are changed in place, and the second Run sees it because it works on the same
    // loaded object. At 1120 x 630 the ratio is 0.5625, and 50 x 0.5625 = 28.125 gives 28 rows, or
    // 1400 samples, against the stored 50 x 37 = 1850.
    std::ranges::find(paintings->PaintingTextures, "MainPaint", &Puzzles::PaintSetting::Key)->Size = {1120, 630};
    EXPECT_THAT(ContentCheck::Run(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("Puzzles/MainPaint.template.json: "),
                                                    testing::HasSubstr("hold 1850 samples"),
                                                    testing::HasSubstr("are judged on 1400"))));
}

}  // namespace

}  // namespace Marlo
