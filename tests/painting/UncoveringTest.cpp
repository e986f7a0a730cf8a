/*
 * Checks how the puzzles decide that enough of a cover is gone, on textures made pixel by pixel.
 * One helper sets the points that SketchSamples reads, the other clears a run of pixels for the
 * puzzles that count a whole cover. The tests go from the sampling itself to the pass limits of
 * three puzzles, then to reading back some rows of a canvas, and last to the rectangle of the
 * letter on its paper.
 */
#include <cmath>
#include <functional>

#include "engine/canvas/Image.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/puzzles/exhibit/PuzzleExhibitPaint.h"
#include "painting/puzzles/letter/PuzzleZodiLetter.h"
#include "painting/puzzles/sketch/SketchSamples.h"
#include "services/capture/RenderTextureHelper.h"
#include "support/EngineTest.h"

namespace Marlo::Puzzles {

namespace {

using Uncovering = EngineTest;

constexpr int SIDE = 100;
// Pixels from one sample point to the next, counted row after row. It has to match the spacing
// that SketchSamples uses, or the helper below would set pixels that are not read.
constexpr int STRIDE = SIDE * SIDE / SketchSamples::SAMPLES;

/// The first `count` sample points have `alpha`, and all other pixels `elsewhere`.
std::shared_ptr<Texture2D> WithSamples(int count, float alpha, std::uint8_t elsewhere) {
    const auto texture = std::make_shared<Texture2D>(SIDE, SIDE);
    texture->Fill({0, 0, 0, elsewhere});
    for (int i = 0; i < count; ++i) {
        // The pixel's number is split into column and row: number 240 is column 40 of row 2.
        // `alpha` runs from 0 to 1, while `elsewhere` is a byte.
        texture->SetPixel(i * STRIDE % SIDE, i * STRIDE / SIDE, {0, 0, 0, alpha});
    }
    return texture;
}

TEST_F(Uncovering, ASketchIsJudgedOnlyWhereItsSamplePointsMeetItsLines) {
    const auto sketch = WithSamples(10, 1, 0);
    const SketchSamples samples(*sketch, 0.75f);
    // Ten sample points lie on lines. Eight have a cover alpha of 0.7, under the limit of 0.75,
    // and two stay opaque: 8 / 10 = 0.8. In the next check the ten are at 0.8, over the limit, and
    // the clear pixels around them do not count, as no line is there.
    EXPECT_FLOAT_EQ(samples.UncoveredShare(*WithSamples(8, 0.7f, 255)), 0.8f);
    EXPECT_EQ(samples.UncoveredShare(*WithSamples(10, 0.8f, 0)), 0);
    EXPECT_EQ(samples.UncoveredShare(*WithSamples(250, 0, 255)), 1);

    // Lines everywhere but at the sample points leave nothing to judge. Asking for "not above 0"
    // accepts 0 and also a NaN, which a division by no samples would give.
    const SketchSamples missed(*WithSamples(250, 0, 255), 0.75f);
    EXPECT_FALSE(missed.UncoveredShare(*WithSamples(0, 0, 0)) > 0);
}

/// A cover of `SIDE` x `SIDE` pixels of which the first `cleared` have no alpha left.
std::shared_ptr<Texture2D> ClearedCover(int cleared) {
    const auto cover = std::make_shared<Texture2D>(SIDE, SIDE);
    cover->Fill({255, 255, 255, 1});
    for (int i = 0; i < cleared; ++i) {
        cover->SetPixel(i % SIDE, i / SIDE, {1, 1, 1, 0});
    }
    return cover;
}

TEST_F(Uncovering, EachCoverPassesOnlyAboveItsShare) {
    // Opaque throughout, so each sample point meets a line and n cleared points give a share of n
    // / SAMPLES.
    const SketchSamples sketch(*WithSamples(SketchSamples::SAMPLES, 1, 255), 0.75f);
    const struct {
        const char* Puzzle;
        int Total;  ///< Pixels, or sample points.
        // The largest count that must still fail: 4500 of 10000 pixels is a share of 0.45, and
        // 4501 is the first count to pass.
        int AtShare;
        std::function<bool(int uncovered)> Passes;
    } cases[] = {
        {"letter", SIDE * SIDE, 4500,
         [](int n) {
             return ScratchPuzzleBase::IsClearedEnough(*ClearedCover(n), PuzzleZodiLetter::DEFAULT_THRESHOLD);
         }},
        {"exhibit", SIDE * SIDE, 6000,
         [](int n) {
             return ScratchPuzzleBase::IsClearedEnough(*ClearedCover(n), PuzzleExhibitPaint::DEFAULT_THRESHOLD);
         }},
        {"sketch", SketchSamples::SAMPLES, 200,
         [&](int n) { return sketch.UncoveredShare(*WithSamples(n, 0, 255)) > SketchSamples::DEFAULT_SUCCESS_RATE; }},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(each.Passes(0)) << each.Puzzle;
        EXPECT_FALSE(each.Passes(each.AtShare - 1)) << each.Puzzle;
        EXPECT_FALSE(each.Passes(each.AtShare)) << each.Puzzle;
        EXPECT_TRUE(each.Passes(each.AtShare + 1)) << each.Puzzle;
        EXPECT_TRUE(each.Passes(each.Total)) << each.Puzzle;
    }
}

TEST_F(Uncovering, ASketchIsJudgedOnTheRowsThatItsSamplesReadAloneAsOnTheWholeCover) {
    // A cover of a page's size whose alpha changes on every row and column, and a sketch under every sample.
    constexpr int WIDTH = 1120;
    constexpr int HEIGHT = 840;
    Texture2D cover(WIDTH, HEIGHT);
    std::vector<Color32> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Column 3 of row 2 gets 3 * 7 + 2 * 13 = 47. The sum wraps at 256, which spreads the
        // alphas on both sides of the 0.5 limit.
        pixels[i] = {0, 0, 0, static_cast<std::uint8_t>((i % WIDTH * 7 + i / WIDTH * 13) % 256)};
    }
    cover.SetPixels32(pixels);
    RenderTexture canvas(WIDTH, HEIGHT);
    Graphics::Blit(cover, canvas);
    Texture2D lines(WIDTH, HEIGHT);
    lines.Fill({0, 0, 0, 255});
    const SketchSamples sketch(lines, 0.5f);

    const float whole = sketch.UncoveredShare(*RenderTextureHelper::RenderTex2Tex2D(canvas));
    auto copy = std::make_shared<Texture2D>(WIDTH, HEIGHT);
    copy->Fill({0, 0, 0, 255});  // What an earlier stroke left: every row that is not read stays covered.
    std::size_t rowsRead = 0;
    copy = RenderTextureHelper::RenderRows2Tex2D(
        canvas,
        [&](const Texture2D& texture) {
            std::vector<int> rows = SketchSamples::RowsRead(texture);
            rowsRead = rows.size();
            return rows;
        },
        copy);
    // A share well between 0 and 1 gives the comparison its worth: a share of 0 would also come
    // from a copy of which no row was read.
    EXPECT_GT(whole, 0.3f);
    EXPECT_LT(whole, 0.7f);
    EXPECT_EQ(sketch.UncoveredShare(*copy), whole);
    EXPECT_LE(rowsRead, static_cast<std::size_t>(SketchSamples::SAMPLES));
}

TEST_F(Uncovering, TheLettersCoverIsCutInsideThePaper) {
    Image& paper = SceneObject::Create("Paper").AddComponent<Image>();
    paper.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(SIDE, SIDE)));
    paper.GetTransform().SetSize({200, 200});
    Image& content = SceneObject::Create("Content").AddComponent<Image>();
    content.GetTransform().SetSize({100, 40});

    // The paper shows 100 pixels over 200 units, so a unit is half a pixel. The content's 100 x 40
    // units are 50 x 20 pixels around the centre (50, 50) and start at (25, 40).
    EXPECT_EQ(PuzzleZodiLetter::IntroduceCutLetterRect(paper, content), Rect(25, 40, 50, 20));
    content.GetTransform().SetPosition({90, 0, 0});
    // Moved by 90 units, or 45 pixels, the cut would run from 70 to 120. It stops at the paper's
    // edge at 100, which leaves a width of 30.
    EXPECT_EQ(PuzzleZodiLetter::IntroduceCutLetterRect(paper, content), Rect(70, 40, 30, 20));
}

}  // namespace

}  // namespace Marlo::Puzzles
