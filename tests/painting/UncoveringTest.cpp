#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/puzzles/letter/PuzzleZodiLetter.h"
#include "painting/puzzles/sketch/SketchSamples.h"
#include "support/EngineTest.h"

namespace Marlo::Puzzles {

namespace {

using Uncovering = EngineTest;

constexpr int SIDE = 100;
constexpr int STRIDE = SIDE * SIDE / SketchSamples::SAMPLES;

/// The first `count` sample points have `alpha`, and all other pixels `elsewhere`.
std::shared_ptr<Texture2D> WithSamples(int count, float alpha, std::uint8_t elsewhere) {
    const auto texture = std::make_shared<Texture2D>(SIDE, SIDE);
    texture->Fill({0, 0, 0, elsewhere});
    for (int i = 0; i < count; ++i) {
        texture->SetPixel(i * STRIDE % SIDE, i * STRIDE / SIDE, {0, 0, 0, alpha});
    }
    return texture;
}

TEST_F(Uncovering, ASketchIsJudgedOnlyWhereItsSamplePointsMeetItsLines) {
    const auto sketch = WithSamples(10, 1, 0);
    const SketchSamples samples(*sketch, 0.75f);
    EXPECT_FLOAT_EQ(samples.UncoveredShare(*WithSamples(8, 0.7f, 255)), 0.8f);
    EXPECT_EQ(samples.UncoveredShare(*WithSamples(10, 0.8f, 0)), 0);
    EXPECT_EQ(samples.UncoveredShare(*WithSamples(250, 0, 255)), 1);

    const SketchSamples missed(*WithSamples(250, 0, 255), 0.75f);
    EXPECT_FALSE(missed.UncoveredShare(*WithSamples(0, 0, 0)) > 0);
}

TEST_F(Uncovering, TheLettersCoverIsCutInsideThePaper) {
    Image& paper = SceneObject::Create("Paper").AddComponent<Image>();
    paper.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(SIDE, SIDE)));
    paper.GetTransform().SetSize({200, 200});
    Image& content = SceneObject::Create("Content").AddComponent<Image>();
    content.GetTransform().SetSize({100, 40});

    EXPECT_EQ(PuzzleZodiLetter::IntroduceCutLetterRect(paper, content), Rect(25, 40, 50, 20));
    content.GetTransform().SetPosition({90, 0, 0});
    EXPECT_EQ(PuzzleZodiLetter::IntroduceCutLetterRect(paper, content), Rect(70, 40, 30, 20));
}

}  // namespace

}  // namespace Marlo::Puzzles
