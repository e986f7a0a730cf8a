/*
 * Checks how the view layers cover, fade, blur and grade one another by reading pixels back from
 * the captured screen. The fixture builds a room with a hard black and white horizon, so a blur or
 * glow shows as light just below it and a covering layer as a changed sky. Reading a pixel through
 * the fixture also advances a frame, so a test changes a view first, reads the screen next, and
 * only then looks at render textures or counters. Some tests compare two whole captures instead,
 * to show that two ways of drawing agree.
 */
#include "engine/render/Bloom.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Panorama.h"
#include "engine/render/PanoramaRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "support/ViewsTest.h"

namespace Marlo {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};

/// In a room whose walls are white above the horizon and black below it.
class Layers : public ViewsTest {
protected:
    // Half of the 720 rows; y counts upwards, so larger values are sky.
    static constexpr int HORIZON = 360;
    static constexpr int MIDDLE = 640;
    // A column near the left border, where the iris blurs; MIDDLE is half of the 1280 columns,
    // where it does not.
    static constexpr int EDGE = 40;

    Layers() {
        Picture wall(1, 2, BLACK);
        // Row 1 is the upper one, which puts the white above the horizon.
        wall.At(0, 1) = WHITE;
        Panorama::Textures faces;
        faces.fill(std::make_shared<Texture2D>(wall));
        // The faces share one texture, so setting the filter on the first sets it for them all.
        // Point filtering keeps the border between the two texels hard; a smooth one could pass
        // for a blur in IsSoftAt.
        faces[0]->SetFilter(FilterMode::Point);
        Make(R"({"name": "Room", "layer": 8, "PanoramaRenderer": {}})")
            .GetComponent<PanoramaRenderer>()
            ->OwnMaterial()
            ->SetPanorama(std::make_shared<Panorama>(faces));
    }

    Color32 PixelAt(int x, int y) {
        // A change to a view reaches the screen with the next frame, so one is run before the
        // capture. Time moves on by that frame with each pixel read.
        Step();
        return Screen::Capture().At(x, y);
    }
    Color32 Sky() { return PixelAt(MIDDLE, HORIZON + 200); }
    /// Whether the white has spread below the horizon.
    bool IsSoftAt(int x) { return PixelAt(x, HORIZON - 3).r > 10; }

    static View& Room() { return Views().PanoramicView(); }
};

TEST_F(Layers, APuzzleFadesInOverTheRoomWhichIsNotDrawnOnceItIsCovered) {
    Put(MakeCanvas(Views().PuzzleView()), R"({"name": "Puzzle", "stretch": true, "Image": {"color": "#ff0000"}})");
    EXPECT_EQ(Sky(), WHITE);
    EXPECT_FALSE(Views().CinemaView().Camera()->IsEnabled());
    Views().PuzzleView().SetAlpha(0.5f);
    // Half red over white leaves half of the green, about 128.
    EXPECT_NEAR(Sky().g, 128, 2);

    Views().PuzzleView().DoFade(1, 0.5f);
    RunFor(0.6f);
    // Emptied by hand, so that the alpha of 0 read after the next frame proves the room's camera
    // did not draw into it again.
    Room().Camera()->TargetTexture->Clear();
    EXPECT_EQ(Sky(), RED);
    EXPECT_EQ(Room().Camera()->TargetTexture->Read().At(MIDDLE, HORIZON).a, 0);

    Views().KeepPanoramic = true;
    // The puzzle still covers the room here, so it is KeepPanoramic that makes the room opaque.
    Views().RefreshPanoramicView();
    EXPECT_TRUE(Room().Opaque());
}

TEST_F(Layers, ACoveredRoomKeepsNoPixelsAndIsDrawnAgainWhenUncovered) {
    Put(MakeCanvas(Views().PuzzleView()), R"({"name": "Puzzle", "stretch": true, "Image": {"color": "#ff0000"}})");
    EXPECT_EQ(Sky(), WHITE);
    Views().PuzzleView().SetAlpha(1);
    EXPECT_EQ(Sky(), RED);
    // The frame run by Sky has to come first, since the covered room gives up its pixels as frames
    // are drawn.
    EXPECT_TRUE(Room().Camera()->TargetTexture->UsedArea().IsEmpty());

    Views().PuzzleView().SetAlpha(0);
    EXPECT_EQ(Sky(), WHITE);
    EXPECT_TRUE(Views().PuzzleView().Camera()->TargetTexture->UsedArea().IsEmpty());
}

TEST_F(Layers, AResetLeavesTheRoomShowingEvenInTheMiddleOfAFade) {
    Views().CinemaView().SetAlpha(1);
    EXPECT_EQ(Sky(), BLACK);
    Views().PuzzleView().DoFade(1, 1);
    RunFor(0.5f);
    Views().ResetViews();
    // Longer than the half second the fade had left, so a fade that outlived the reset would have
    // brought the puzzle view to full alpha by now.
    RunFor(1);
    EXPECT_EQ(Sky(), WHITE);
    EXPECT_TRUE(Views().PuzzleView().Transparent());
}

TEST_F(Layers, TheEvenBlursSoftenTheWholeViewAndGoAgain) {
    EXPECT_FALSE(IsSoftAt(MIDDLE));
    Views().FadeInDualBlur(ViewLayer::Panoramic, 0.2f);
    RunFor(0.3f);
    EXPECT_TRUE(IsSoftAt(MIDDLE));
    EXPECT_TRUE(Views().IsDualBlur(ViewLayer::Panoramic));
    Views().FadeOutDualBlur(ViewLayer::Panoramic, 0.2f);
    RunFor(0.3f);
    EXPECT_FALSE(IsSoftAt(MIDDLE));
    EXPECT_FALSE(Views().IsDualBlur(ViewLayer::Panoramic));

    // This blur is faded through its own controller, where the one above goes through the views.
    BokehBlur& bokeh = *Room().GetPostEffectController<BokehBlur>();
    bokeh.FadeIn(0.2f);
    RunFor(0.3f);
    EXPECT_TRUE(IsSoftAt(MIDDLE));
    bokeh.FadeOut(0.2f);
    RunFor(0.3f);
    EXPECT_FALSE(IsSoftAt(MIDDLE));
}

TEST_F(Layers, AnEvenBlurLeftHalfWayInGoesFromItsFullStrength) {
    // The full offset grows with the screen's area: 1280 * 720 = 921600 times the multiplier.
    const float full = static_cast<float>(Screen::Width() * Screen::Height()) * DualBlur::BLUR_MULTIPIER;
    Views().FadeInDualBlur(ViewLayer::Panoramic, 1);
    RunFor(0.5f);
    const Material& blur = *Room().RenderTarget()->GetMaterial();
    EXPECT_LT(blur.GetFloat("_Offset"), full);
    Views().FadeOutDualBlur(ViewLayer::Panoramic, 1);
    // No frame runs between the call and this check, so the offset jumps up to full strength at
    // once instead of falling from where the fade in had got to.
    EXPECT_FLOAT_EQ(blur.GetFloat("_Offset"), full);
    RunFor(1.1f);
    EXPECT_EQ(blur.GetFloat("_Offset"), 0);
    EXPECT_FALSE(Views().IsDualBlur(ViewLayer::Panoramic));
}

TEST_F(Layers, TheIrisBlursTheEdgesAtOnceAndKeepsTheMiddleSharp) {
    // The tween lasts 0.1 seconds although the call is given 3.
    EXPECT_FLOAT_EQ(Views().FadeInIrisBlur(ViewLayer::Panoramic, 3).Duration(), 0.1f);
    // One frame is enough for the edge to be soft, and below one frame is enough for it to be
    // sharp again.
    EXPECT_TRUE(IsSoftAt(EDGE));
    EXPECT_FALSE(IsSoftAt(MIDDLE));
    Views().FadeOuIrisBlur(ViewLayer::Panoramic, 3);
    EXPECT_FALSE(IsSoftAt(EDGE));
}

TEST_F(Layers, ATintColoursItsViewAndLeavesItsAlpha) {
    Room().SetPostEffectValue<TintColor>([](TintColor& tint) { tint.Color = RED.ToColor(); });
    Room().SetPostEffectActive<TintColor>(true);
    EXPECT_EQ(Sky(), RED);

    // Set while the tint is still on, to show that switching the tint off does not bring the alpha
    // back to 1. Over black, white at 0.4 gives 102.
    Room().SetAlpha(0.4f);
    Room().SetPostEffectActive<TintColor>(false);
    EXPECT_NEAR(Sky().g, 0.4 * 255, 2);
}

TEST_F(Layers, BloomMakesTheLightGlowIntoTheDark) {
    Room().GetPostEffectController<BloomPostEffect>()->SetBloomSetting(std::make_shared<BloomSettings>());
    Room().SetPostEffectActive<BloomPostEffect>(true);
    EXPECT_TRUE(IsSoftAt(MIDDLE));
    Room().SetPostEffectActive<BloomPostEffect>(false);
    EXPECT_FALSE(IsSoftAt(MIDDLE));
}

/// The largest difference in any channel of any pixel.
int Difference(const Picture& a, const Picture& b) {
    int largest = 0;
    // Both pictures must have the same size, as the index runs over the pixels of the first alone.
    for (std::size_t index = 0; index < a.Pixels.size(); ++index) {
        const Color32 p = a.Pixels[index];
        const Color32 q = b.Pixels[index];
        for (const auto& [x, y] : {std::pair(p.r, q.r), {p.g, q.g}, {p.b, q.b}, {p.a, q.a}}) {
            // The difference is taken as an int, so 0 - 255 gives -255 and not a wrapped value.
            largest = std::max(largest, std::abs(x - y));
        }
    }
    return largest;
}

TEST_F(Layers, TheLayersImageFinishesItsBloomAsItsCameraWouldUnlessItsEffectCannot) {
    auto settings = std::make_shared<BloomSettings>();
    settings->EnableVignette = true;
    // A coloured vignette makes the grading visible even where the room itself is black.
    settings->VignetteColor = RED.ToColor();
    Room().GetPostEffectController<BloomPostEffect>()->SetBloomSetting(settings);
    Room().SetPostEffectActive<BloomPostEffect>(true);
    Bloom& bloom = *Room().Camera()->GetComponent<Bloom>();
    RawImage& image = *Room().RenderTarget();

    // An opaque layer comes out the same to the bit; a faded one may round the other way. The iris blurs the
    // picture before it is graded, which differs only where the glow or the vignette changes within a blur's reach:
    // here that is the hard horizon under a glow, the worst a room can do. Shipped rooms stay within two levels.
    struct Case {
        bool isIris;
        float alpha;
        int tolerance;
    };
    for (const Case& test : {Case{false, 1, 0}, {false, 0.5f, 1}, {true, 1, 10}, {true, 0.5f, 10}}) {
        SCOPED_TRACE(testing::Message() << "iris " << test.isIris << ", alpha " << test.alpha);
        test.isIris ? Views().FadeInIrisBlur(ViewLayer::Panoramic, 0) : Views().FadeOuIrisBlur(ViewLayer::Panoramic, 0);
        Room().SetAlpha(test.alpha);
        Step();
        const Picture finishedOnTheWay = Screen::Capture();
        // A material other than the image's own means that the image is finishing the bloom.
        // Without this check both captures could come from the same path and agree for no reason.
        EXPECT_NE(&image.ShownMaterial(), image.GetMaterial().get());
        // With no image to finish it, the bloom has to be completed in the camera, which gives the
        // picture to compare with.
        bloom.SetShownBy(nullptr);
        Step();
        const Picture finishedInTheCamera = Screen::Capture();
        EXPECT_EQ(&image.ShownMaterial(), image.GetMaterial().get());
        EXPECT_LE(Difference(finishedInTheCamera, finishedOnTheWay), test.tolerance);
        // Guards against two black captures agreeing. Even at alpha 0.5 the white half stands at
        // about 128.
        EXPECT_GT(Difference(finishedInTheCamera, Picture(1280, 720, BLACK)), 100);
        // Handed back so that the next case starts with the image finishing the bloom again.
        bloom.SetShownBy(&image);
    }
    Views().FadeOuIrisBlur(ViewLayer::Panoramic, 0);

    // The even blur reads the picture round each pixel and cannot grade it, so it must find it finished.
    Room().SetAlpha(1);
    Views().FadeInDualBlur(ViewLayer::Panoramic, 0);
    Step();
    // The bottom corner is dark in the room itself, so this much red in the camera's texture shows
    // that the vignette is already in it.
    EXPECT_GT(Room().Camera()->TargetTexture->Read().At(0, 0).r, 100);
    EXPECT_EQ(&image.ShownMaterial(), image.GetMaterial().get());

    Room().SetPostEffectActive<BloomPostEffect>(false);
    EXPECT_EQ(&image.ShownMaterial(), image.GetMaterial().get());
}

TEST_F(Layers, WhenOneThingMovesInAGlowingRoomOnlyWhereItGlowsIsDrawnOnTheScreenAgain) {
    auto settings = std::make_shared<BloomSettings>();
    settings->EnableVignette = true;
    Room().GetPostEffectController<BloomPostEffect>()->SetBloomSetting(settings);
    Room().SetPostEffectActive<BloomPostEffect>(true);
    // On the room's layer, so that the room's camera draws it and its bloom makes it glow.
    SpriteRenderer& spark =
        Make(R"({"name": "Spark", "layer": 8, "position": [0, 0, 10], "scale": 0.5})").AddComponent<SpriteRenderer>();
    spark.SetSprite(std::make_shared<Sprite>(Texture2D::White(), Rect{0, 0, 1, 1}, Vec2(0.5f), 1));
    spark.SetColor({1, 0.9f, 0.2f, 1});
    GpuTexture& screen = RenderPipeline::Get().ScreenTexture().Gpu();
    Screen::SetDrawing(true);  // As in a window, where the screen's clear begins its first pass.
    // Two frames are run first, so that drawing the new room and spark whole is not counted below.
    PixelAt(0, 0);
    PixelAt(0, 0);

    spark.GetTransform().SetPosition({0.4f, -0.2f, 10});
    // The counter keeps adding up, so the cost of one frame is the difference across a single
    // Step.
    const std::int64_t before = screen.DrawnPixels();
    Step();
    const Picture partly = Screen::Capture();
    EXPECT_GT(screen.DrawnPixels(), before);
    // A quarter of 1280 * 720 is 230400 pixels; drawing the whole screen even once would be four
    // times that.
    EXPECT_LT(screen.DrawnPixels() - before, screen.Area().PixelCount() / 4) << "the spark and its glow, twice";
    // The wall is black at this point below the horizon, so any blue comes from the spark or its
    // glow.
    EXPECT_GT(partly.At(MIDDLE + 40, HORIZON - 20).b, 0);

    Room().Camera()->TargetTexture->Clear();  // The room, its glow and the screen are drawn whole.
    Step();
    // The partial redraw has to match the whole one exactly; a trace of the spark at its old place
    // would show up here.
    EXPECT_EQ(Screen::Capture().Pixels, partly.Pixels);
}

TEST_F(Layers, ABloomAnimatorRulesTheRoomsLookWhileItIsActive) {
    SceneObject& dusk = Make(R"({"name": "Dusk", "BloomSettingsAnimator": {"settingsInline":
        {"enableBloom": false, "enableBrightnessContrast": true, "brightness": -0.5}}})");
    // The brightness applies although the same settings turn bloom off: -0.5 takes white from 255
    // to about 128.
    EXPECT_NEAR(Sky().r, 128, 2);
    dusk.SetActive(false);
    EXPECT_EQ(Sky(), WHITE);
}

}  // namespace
}  // namespace Marlo
