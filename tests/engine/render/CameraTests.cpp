/*
 * Renders small scenes off screen and reads the pixels back, to check what cameras draw and how
 * little they draw again when little has changed. The tests of partial drawing share a pattern:
 * render until the picture settles, change something, render, and compare the growth of a
 * DrawnPixels counter with a bound worked out from the areas touched. They then spoil the target,
 * or swap in a new one, so that the next pass is drawn whole, and require the same pixels from it.
 * That second half matters as much as the first, since a pass that drew too little would meet the
 * bound with a wrong picture. Other tests cover frames that are skipped and drawn later on demand.
 */
#include "RenderTest.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Panorama.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

class Cameras : public RenderTest {
protected:
    /// A camera `wide` pixels each way over blue stripes on black, whose edges a blur softens.
    static Camera& MakeStripedView(int wide) {
        Camera& camera = MakeCamera();
        camera.TargetTexture = std::make_shared<RenderTexture>(wide, wide);
        // The orthographic size is half the height, and the camera stands over the middle, so
        // world coordinates equal pixels: 512 wide gives a size of 256 around (256, 256).
        camera.OrthographicSize = float(wide) / 2;
        camera.GetTransform().SetPosition({float(wide) / 2, float(wide) / 2, -10});
        camera.BackgroundColor = Color::Black();
        for (int x = 0; x < wide; x += 16) {
            MakeBlock({float(x), 0, 8, float(wide)}, BLUE);
        }
        return camera;
    }
};

TEST_F(Cameras, DrawBySortingLayerThenOrderThenDistanceAndHonourTheirMask) {
    // The list runs from the rearmost layer to the front, so Back lies under Default whatever the
    // sorting orders are.
    WriteAsset("Settings/SortingLayers.json", R"({"type": "SortingLayerList", "names": ["Back", "Default"]})");
    Camera& camera = MakeCamera();
    // The mask has a bit for each layer: 1 admits layer 0, and the black block on layer 3 would
    // need bit 3, which is 8.
    camera.CullingMask = 1;
    // The blocks share a left edge and grow wider, so each column of 8 pixels shows the topmost of
    // those that reach it. Red wins the first by its order, green the second because blue is 5
    // further away, blue the third because white's order of 9 counts only within Back. White has
    // the fourth, and the fifth is reached by the masked block alone, so it stays empty.
    MakeBlock({0, 0, 8, 8}, RED).SortingOrder = 1;
    MakeBlock({0, 0, 16, 8}, GREEN);
    MakeBlock({0, 0, 24, 8}, BLUE).GetTransform().SetPosition({0, 0, 5});
    SpriteRenderer& back = MakeBlock({0, 0, 32, 8}, WHITE);
    back.SetSortingLayerName("Back");
    back.SortingOrder = 9;
    MakeBlock({0, 0, 64, 8}, BLACK).Owner().SetLayer(3);
    camera.Render();

    const Picture picture = camera.TargetTexture->Read();
    const Color32 expected[] = {RED, GREEN, BLUE, WHITE, NOTHING};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(picture.At(column * 8 + 4, 4), expected[column]) << column;
    }
}

TEST_F(Cameras, ConversionsAgreeWithWhatIsDrawn) {
    for (const bool isOrthographic : {true, false}) {
        Camera& camera = MakeCamera();
        camera.Orthographic = isOrthographic;
        // A viewport off the middle and a camera turned about three axes make a conversion that
        // ignores either one miss the pixel.
        camera.Viewport = {0.25f, 0, 0.75f, 0.75f};
        camera.GetTransform().SetEulerAngles({10, -20, 5});
        // The halves aim at the centre of pixel (50, 30), the one read below, and 40 is the depth.
        const Vec3 screen(50.5f, 30.5f, 40);
        const Vec3 world = camera.ScreenToWorldPoint(screen);
        // Half the block's size is taken off so that its middle, not its corner, lies on the
        // point.
        MakeBlock({0, 0, 4, 4}, RED).GetTransform().SetPosition(world - Vec3(2, 2, 0));
        camera.Render();

        EXPECT_EQ(camera.TargetTexture->Read().At(50, 30), RED);
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), screen), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(screen);
        // Goes along the ray as far as the point is from its origin, which ends at the point only
        // if the ray passes through it.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3f);
    }
}

TEST_F(Cameras, APanoramaShowsEachFaceTheRightWayUpWithoutSeams) {
    // Each face has its number in red, and is green in its top right quarter.
    for (std::uint8_t index = 0; index < Panorama::FACES.size(); ++index) {
        Picture face(16, 16, {static_cast<std::uint8_t>(index * 40), 0, 255, 255});
        // Counts through an 8 by 8 quarter from (8, 8) to (15, 15). Rows go upwards, so this is
        // the top right.
        for (int pixel = 0; pixel < 64; ++pixel) {
            face.At(8 + pixel % 8, 8 + pixel / 8).g = 255;
        }
        WritePicture(fmt::format("Rooms/Box/{}.png", Panorama::FACES[index].Name), face);
    }
    Make(R"({"PanoramaRenderer": {"material": {"panorama": "Rooms/Box"}}})");
    Camera& camera = MakeCamera();
    camera.Orthographic = false;

    // In the order of Panorama::FACES: four turns to the side, then up, then down. The red
    // expected below grows by 40 a look, as it did by index when the faces were written, so the
    // two orders must stay the same.
    const Vec3 looks[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {-90, 0, 0}, {90, 0, 0}};
    for (std::uint8_t red = 0; const Vec3 look : looks) {
        camera.GetTransform().SetEulerAngles(look);
        camera.Render();
        const Picture picture = camera.TargetTexture->Read();
        // Three quarters are enough to tell a face that is mirrored, turned or upside down, since
        // green would then show up in a wrong one.
        EXPECT_THAT(picture.At(48, 48), LooksLike(Color32{red, 255, 255, 255}));
        EXPECT_THAT(picture.At(16, 48), LooksLike(Color32{red, 0, 255, 255}));
        EXPECT_THAT(picture.At(48, 16), LooksLike(Color32{red, 0, 255, 255}));
        red += 40;
    }
    // Once drawn, a face is on the device alone, like any picture read from a file.
    for (const std::shared_ptr<Texture2D>& face : Resources::Load<Panorama>("Rooms/Box")->FaceTextures()) {
        EXPECT_FALSE(face->HoldsPixels());
    }
    camera.TargetTexture = std::make_shared<RenderTexture>(640, 360);
    // Goes round in 22 views while the pitch climbs from -60 to 59, so edges and corners pass at
    // many angles. Every face has full blue, so a black pixel can only be a gap between them.
    for (float yaw = 0; yaw < 360; yaw += 17) {
        camera.GetTransform().SetEulerAngles({yaw / 3 - 60, yaw, 0});
        camera.Render();
        EXPECT_EQ(std::ranges::count(camera.TargetTexture->Read().Pixels, BLACK), 0) << yaw;
    }
}

TEST_F(Cameras, AStandingPictureIsNotDrawnAgainUntilSomethingInItChanges) {
    Camera& camera = MakeCamera();
    Picture plain(1, 1);
    plain.At(0, 0) = WHITE;
    const auto texture = std::make_shared<Texture2D>(plain);
    SpriteRenderer& block = MakeBlock({8, 8, 16, 16}, RED);
    block.SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 1, 1}, Vec2(0), 1));
    GpuTexture& target = camera.TargetTexture->Gpu();
    const auto drawsAfter = [&](const std::function<void()>& change) {
        change();
        // Read after the change, so that pixels the change itself draws, as clearing the target
        // does, are not taken for the camera's.
        const std::int64_t before = target.DrawnPixels();
        camera.Render();
        return target.DrawnPixels() > before;
    };
    const auto nothing = [] {};

    camera.Render();  // The texture's upload on the way sends the pass on as it comes.
    camera.Render();
    EXPECT_FALSE(drawsAfter(nothing));
    EXPECT_EQ(camera.TargetTexture->Read().At(10, 10), RED);
    EXPECT_FALSE(drawsAfter(nothing)) << "reading the picture leaves it as it is";
    // The tint has to be white before the texture turns blue below, because a red tint on a blue
    // texel would give black.
    EXPECT_TRUE(drawsAfter([&] { block.SetColor(Color::White()); }));
    EXPECT_FALSE(drawsAfter(nothing));
    EXPECT_TRUE(drawsAfter([&] { block.GetTransform().SetPosition({9, 8, 0}); }));
    EXPECT_TRUE(drawsAfter([&] { texture->SetPixel(0, 0, BLUE.ToColor()); }));
    EXPECT_EQ(camera.TargetTexture->Read().At(10, 10), BLUE);
    EXPECT_TRUE(drawsAfter([&] { camera.TargetTexture->Clear(Color::White()); })) << "touched by other work";
    // (4, 4) lies outside the block, so the white is gone only if the pass cleared the whole
    // target again.
    EXPECT_NE(camera.TargetTexture->Read().At(4, 4), WHITE);
    camera.Clear = ClearFlags::Nothing;
    EXPECT_TRUE(drawsAfter(nothing)) << "what it draws depends on what was there";
}

TEST_F(Cameras, AScreenOnWhichNothingMovesIsNotDrawnAgainUntilSomethingChanges) {
    Screen::SetDrawing(true);
    Camera& camera = MakeCamera();
    camera.TargetTexture = nullptr;
    camera.Clear = ClearFlags::Nothing;  // The screen's own black clear begins its pass.
    SpriteRenderer& block = MakeBlock({8, 8, 16, 16}, RED);
    GpuTexture& screen = RenderPipeline::Get().ScreenTexture().Gpu();
    // The screen differs in size from the square test pictures, so world points go through the
    // camera to find their pixel.
    const auto pixelAt = [&](Vec2 world) {
        const Vec3 point = camera.WorldToScreenPoint(Vec3(world, 0));
        return Screen::Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // The first frames draw and settle the picture. What is recorded after them must not move over
    // three more frames, nor through the capture that reads a pixel.
    Step(2);
    const std::uint64_t version = screen.Version();
    const std::int64_t drawn = screen.DrawnPixels();
    Step(3);
    EXPECT_EQ(pixelAt({12, 12}), RED);
    EXPECT_EQ(screen.Version(), version);
    EXPECT_EQ(screen.DrawnPixels(), drawn);

    block.GetTransform().SetPosition({30, 8, 0});
    Step();
    EXPECT_NE(screen.Version(), version);
    // The block now spans 30 to 46, so its old place at 12 must be wiped, although the camera
    // itself clears nothing.
    EXPECT_EQ(pixelAt({12, 12}), BLACK);
    EXPECT_EQ(pixelAt({34, 12}), RED);
}

TEST_F(Cameras, WhenAFewDrawsChangeComeOrGoOnlyWhatTheyReachIsDrawnAgain) {
    Camera& camera = MakeCamera();
    camera.BackgroundColor = Color::Black();
    MakeBlock({0, 0, SIDE, SIDE / 2}, BLUE);
    SpriteRenderer& spark = MakeBlock({4, 40, 4, 4}, RED);
    Picture plain(1, 1);
    plain.At(0, 0) = WHITE;
    // A texture of its own keeps the spark a separate draw from the plain blocks, so that it can
    // change while they stand still.
    spark.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(plain), Rect{0, 0, 1, 1}, Vec2(0), 1));
    MakeBlock({0, 38, SIDE, 8}, {255, 255, 255, 64});
    GpuTexture& target = camera.TargetTexture->Gpu();
    camera.Render();
    camera.Render();

    // The spark moves; then it leaves the screen, where it is not drawn at all, so the pass has a draw fewer; then it
    // comes back, a draw more.
    struct Case {
        float X;
        std::int64_t MostDrawn;  ///< The spark and the veil over it, where it was and is.
    };
    // The cases follow on from each other. From 4 to 12 the spark touches a strip 12 wide and 4
    // high, under two draws: at most 96 pixels. Leaving from 12 touches just the 4 by 4 it left,
    // and coming back at 20 just the 4 by 4 it enters: at most 32.
    for (const Case& move : {Case{12, 2 * 12 * 4}, Case{-40, 2 * 4 * 4}, Case{20, 2 * 4 * 4}}) {
        SCOPED_TRACE(move.X);
        spark.GetTransform().SetPosition({move.X, 40, 0});
        const std::int64_t before = target.DrawnPixels();
        camera.Render();
        EXPECT_GT(target.DrawnPixels(), before);
        EXPECT_LE(target.DrawnPixels() - before, move.MostDrawn);
        const Picture partly = camera.TargetTexture->Read();
        // The spark's first place, empty in all three cases: the veil's white at alpha 64 over
        // black gives 64. Over the red spark, the red stays 255 and the other two channels become
        // 64.
        EXPECT_EQ(partly.At(5, 41), Color32(64, 64, 64, 255));
        if (move.X > 0) {
            EXPECT_EQ(partly.At(static_cast<int>(move.X) + 1, 41), Color32(255, 64, 64, 255));
        }
        EXPECT_EQ(partly.At(30, 10), BLUE);

        // Clearing the target from outside forces a whole pass. It comes after the partial picture
        // was read, which it would otherwise destroy.
        camera.TargetTexture->Clear(Color::White());
        camera.Render();
        EXPECT_EQ(camera.TargetTexture->Read().Pixels, partly.Pixels) << "as a whole pass draws it";
    }
}

TEST_F(Cameras, ChangesFarApartAreDrawnAgainEachInItsPlaceAlsoAsAPanelLeavesTheScreen) {
    // As a stroke ends on a page: a panel slides off the left edge, the page takes a dab of paint, and the hand that
    // holds the brush moves far to the right. Each is a draw of its own.
    Camera& camera = MakeCamera();
    camera.BackgroundColor = Color::Black();
    // Without a texture of their own, blocks could be joined into one draw, and the three changes
    // would no longer be apart.
    const auto ownTexture = [](SpriteRenderer& block) {
        block.SetSprite(
            std::make_shared<Sprite>(std::make_shared<Texture2D>(Picture(1, 1, WHITE)), Rect{0, 0, 1, 1}, Vec2(0), 1));
    };
    ownTexture(MakeBlock({0, 0, SIDE, SIDE}, BLUE));
    SpriteRenderer& panel = MakeBlock({0, 8, 4, 40}, GREEN);
    ownTexture(panel);
    const auto page = std::make_shared<Texture2D>(Picture(SIDE, SIDE, {255, 255, 255, 64}));
    MakeBlock({0, 0, 1, 1}, WHITE).SetSprite(std::make_shared<Sprite>(page, Rect{0, 0, SIDE, SIDE}, Vec2(0), 1));
    SpriteRenderer& hand = MakeBlock({50, 20, 8, 8}, RED);
    ownTexture(hand);
    // What the screen shows of the camera's picture follows it in the same parts.
    RenderTexture screen(SIDE, SIDE);
    // Stands in for a screen that shows the camera's picture. It must run after the camera's
    // render, whose new pixels it copies.
    const auto show = [&] {
        DrawContext context(screen, screen.Area(), Mat4(1), &camera);
        context.Clear(Color::Black());
        // With an identity matrix the target spans -1 to 1 each way, so this quad fills it.
        context.DrawQuads(MakeQuad({-1, -1, 2, 2}), {camera.TargetTexture.get()});
    };
    GpuTexture& target = camera.TargetTexture->Gpu();

    struct Case {
        const char* What;
        float PanelX;
    };
    for (const Case& step : {Case{"the panel moves", -2}, Case{"the panel leaves", -10}}) {
        SCOPED_TRACE(step.What);
        // Both cases begin from the same settled picture: panel and hand go back here, and the dab
        // is painted over at the end of the loop.
        panel.GetTransform().SetPosition({0, 8, 0});
        hand.GetTransform().SetPosition({50, 20, 0});
        for (int settle = 0; settle < 2; ++settle) {
            camera.Render();
            show();
        }

        // At -2 the panel, 4 wide, still shows half of itself. At -10 its right edge is at -6 and
        // it is not drawn at all, so the pass also has a draw fewer.
        panel.GetTransform().SetPosition({step.PanelX, 8, 0});
        page->SetPixels32({24, 24, 4, 4}, std::vector<Color32>(16, RED));
        page->Gpu();  // Painted before the pass, as a canvas is by its own camera.
        hand.GetTransform().SetPosition({53, 22, 0});
        const std::int64_t before = target.DrawnPixels();
        const std::int64_t shownBefore = screen.Gpu().DrawnPixels();
        camera.Render();
        show();
        // The panel's place (4 by 40), the dab with the filter's reach (8 by 8) and the hand's two places (11 by
        // 10), each under as many draws as reach there; a whole pass draws the 64 by 64 picture twice.
        EXPECT_GT(target.DrawnPixels(), before);
        // 320 + 128 + 330 = 778 pixels, against 8192 for the 64 by 64 picture drawn twice.
        EXPECT_LE(target.DrawnPixels() - before, 2 * 4 * 40 + 2 * 8 * 8 + 3 * 11 * 10);
        // The same three places, each grown by a pixel on every side because the picture is
        // filtered once more as it is shown: 2 * (252 + 100 + 156) = 1016.
        EXPECT_LE(screen.Gpu().DrawnPixels() - shownBefore, 2 * (6 * 42 + 10 * 10 + 13 * 12));
        const Picture partly = camera.TargetTexture->Read();
        const Picture shown = screen.Read();
        // The dab is opaque red and hides what is under the page. The hand now covers 53 to 61 and
        // 22 to 30, so (55, 25) is red from the hand.
        EXPECT_EQ(partly.At(25, 25), Color32(255, 0, 0, 255));
        EXPECT_EQ(partly.At(55, 25), RED);

        camera.TargetTexture->Clear(Color::White());
        screen.Clear(Color::White());
        camera.Render();
        show();
        EXPECT_EQ(camera.TargetTexture->Read().Pixels, partly.Pixels) << "as a whole pass draws it";
        EXPECT_EQ(screen.Read().Pixels, shown.Pixels) << "as a whole pass shows it";
        page->SetPixels32({24, 24, 4, 4}, std::vector<Color32>(16, {255, 255, 255, 64}));
    }
}

TEST_F(Cameras, StillLayersUnderAMovingHandAreCopiedAndDrawnAgainOnlyWhereTheyChange) {
    // A painting: a backdrop, the page, the paint on it and the lines over that, and a hand that moves over them.
    Camera& camera = MakeCamera();
    camera.BackgroundColor = Color::Black();
    // Stretches a picture of any size over an area: the sprite has one unit to a texel, so the
    // scale is the area over the texels. The 24 by 24 paint over 48 by 48 gets a scale of 2. The
    // texture is returned so that a test can paint on it later.
    const auto layer = [](const Rect& area, const Picture& picture) {
        SpriteRenderer& block = MakeBlock({area.x, area.y, 1, 1}, WHITE);
        const Rect pixels{0, 0, float(picture.Width), float(picture.Height)};
        block.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(picture), pixels, Vec2(0), 1));
        block.GetTransform().SetLocalScale(Vec3(area.width / picture.Width, area.height / picture.Height, 1));
        return block.GetSprite()->GetTexture();
    };
    layer({0, 0, SIDE, SIDE}, Picture(1, 1, BLUE));
    layer({8, 8, 48, 48}, Picture(1, 1, WHITE));
    const std::shared_ptr<Texture2D> paint = layer({8, 8, 48, 48}, Picture(24, 24, {255, 255, 0, 96}));
    Picture lines(48, 48);
    for (int x = 0; x < 48; ++x) {
        lines.At(x, x) = BLACK;
    }
    layer({8, 8, 48, 48}, lines);
    Picture glove(1, 1, {255, 0, 0, 160});
    SpriteRenderer& hand = MakeBlock({0, 0, 24, 32}, WHITE);
    hand.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(glove), Rect{0, 0, 1, 1}, Vec2(0), 1));
    const std::shared_ptr<RenderTexture> target = camera.TargetTexture;
    const auto moveHand = [&](Vec2 place) {
        hand.GetTransform().SetPosition(Vec3(place, 0));
        // Counted over every texture and not just the target, because layers kept elsewhere cost
        // pixels too, and drawing them should not go unnoticed.
        const std::int64_t before = GpuTexture::AllDrawnPixels();
        camera.Render();
        return GpuTexture::AllDrawnPixels() - before;
    };
    moveHand({30, 20});
    moveHand({30, 20});
    // Two renders at one place settle the pass. This long sweep and the way back then put the hand
    // where the first case starts from.
    moveHand({6, 30});  // Once the hand sweeps across them, the layers beneath it are kept.
    moveHand({30, 20});

    struct Case {
        const char* What;
        Vec2 Hand;
        std::optional<PixelRect> Dab;  ///< Texels of the paint.
    };
    // Both steps move the hand by 4 and 2, so its old and new places together are 28 by 34. The
    // dab's texels begin at (2, 18) and are 2 pixels wide each, so with the page's corner at 8 it
    // covers 12 to 16 across and 44 to 48 up, clear of the hand.
    for (const Case& step : {Case{"the hand moves", {34, 22}, std::nullopt},
                             Case{"the brush paints as the hand moves", {38, 24}, PixelRect{2, 18, 2, 2}}}) {
        SCOPED_TRACE(step.What);
        if (step.Dab) {
            paint->SetPixels32(*step.Dab, std::vector<Color32>(step.Dab->PixelCount(), RED));
            // Uploads the dab before moveHand reads the counter, as paint is already on the
            // texture when the camera renders.
            paint->Gpu();
        }
        // The hand's two places (28 by 34) are copied and the hand drawn there, and where the paint changed (its 4 by
        // 4 pixels and the filter's reach) the layers are drawn again and copied; drawn one by one, the page and its
        // two layers would each cover the hand's places.
        EXPECT_LE(moveHand(step.Hand), 2 * 28 * 34 + 5 * 8 * 8);
        const Picture partly = target->Read();
        if (step.Dab) {
            EXPECT_EQ(partly.At(13, 45), RED);
        }

        // A new target has no earlier picture to build on, so this pass is whole. The old target
        // goes back afterwards, because the next case has to continue from the picture it holds.
        camera.TargetTexture = std::make_shared<RenderTexture>(SIDE, SIDE);
        camera.Render();
        EXPECT_EQ(camera.TargetTexture->Read().Pixels, partly.Pixels) << "as a whole pass draws it";
        camera.TargetTexture = target;
    }
}

TEST_F(Cameras, ACaptionThatLeavesALayerDrawnAgainInPartLeavesNothingUsedWhereItWas) {
    Camera& camera = MakeCamera();
    // The background is fully transparent, so the caption and the red button are what can count as
    // used.
    camera.BackgroundColor = Color(0, 0, 0, 0);
    SpriteRenderer& caption = MakeBlock({8, 40, 40, 8}, WHITE);
    caption.SetSprite(
        std::make_shared<Sprite>(std::make_shared<Texture2D>(Picture(1, 1, WHITE)), Rect{0, 0, 1, 1}, Vec2(0), 1));
    MakeBlock({52, 4, 8, 8}, RED);
    camera.Render();
    camera.Render();

    // The caption is 40 wide, so at -80 it ends at -40, off the picture.
    caption.GetTransform().SetPosition({-80, 40, 0});
    camera.Render();
    // Whatever shows the layer need only show the button.
    EXPECT_EQ(camera.TargetTexture->UsedArea(), (PixelRect{52, 4, 8, 8}));
}

TEST_F(Cameras, WhenPartOfAShownCanvasIsPaintedOnlyWherePartLandsIsDrawnAgain) {
    Camera& camera = MakeCamera();
    RenderTexture canvas(SIDE / 2, SIDE / 2);  // Shown at twice its size.
    canvas.Clear(Color(0, 0, 1, 1));
    const auto paint = [&](const Rect& area) {
        DrawContext brush(canvas);
        // Here the quad is in the canvas's own pixels, unlike in show below, where an identity
        // matrix makes it run from -1 to 1.
        brush.DrawQuads(MakeQuad(area, {0, 0, 1, 1}, RED), {});
    };
    const auto show = [&] {
        DrawContext context(*camera.TargetTexture, {0, 0, SIDE, SIDE}, Mat4(1), &camera);
        context.Clear(Color::Black());
        context.DrawQuads(MakeQuad({-1, -1, 2, 2}), {&canvas});
    };
    GpuTexture& target = camera.TargetTexture->Gpu();
    // Shown twice so that the pass has settled before the stroke. The first showing may include
    // work that a still picture no longer needs.
    show();
    show();

    paint({4, 4, 4, 4});
    const std::int64_t before = target.DrawnPixels();
    show();
    EXPECT_GT(target.DrawnPixels(), before);
    // Texels 4 to 8 of the canvas land on pixels 8 to 16. The bound of 256 leaves room around
    // those 64 and is still far below the 4096 of the whole picture.
    EXPECT_LE(target.DrawnPixels() - before, 16 * 16) << "the stroke's 8 by 8 pixels and the filter's reach around";
    const Picture partly = camera.TargetTexture->Read();
    EXPECT_EQ(partly.At(12, 12), RED);
    EXPECT_EQ(partly.At(40, 40), BLUE);

    camera.TargetTexture->Clear(Color::White());
    show();
    EXPECT_EQ(camera.TargetTexture->Read().Pixels, partly.Pixels) << "as a whole pass draws it";
}

TEST_F(Cameras, WhenADrawChangesUnderABlurredBackdropOnlyWhereTheBlurCarriesItIsDrawnAgain) {
    constexpr int WIDE = 512;
    Camera& camera = MakeStripedView(WIDE);
    SpriteRenderer& spark = MakeBlock({100, 100, 6, 6}, RED);
    Picture plain(1, 1);
    plain.At(0, 0) = WHITE;
    spark.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(plain), Rect{0, 0, 1, 1}, Vec2(0), 1));
    SpriteRenderer& pane = MakeBlock({0, 0, WIDE, WIDE}, {255, 255, 255, 60});
    pane.SetMaterial(Material::Create(Shader::BACKDROP_BLUR));
    // Lies over the blur and across the spark's first place, so a partial pass has to put this
    // half-clear green back over the newly blurred pixels.
    MakeBlock({90, 90, 40, 20}, {0, 255, 0, 128});
    GpuTexture& target = camera.TargetTexture->Gpu();
    // A blur of one stage, and one that shrinks the picture three times.
    for (const float size : {2.0f, 12.0f}) {
        pane.GetMaterial()->SetFloat("_Size", size);
        // Brings the spark back from where the last size left it. Two renders then settle the
        // picture, since the new blur size alone changes all of it.
        spark.GetTransform().SetPosition({100, 100, 0});
        camera.Render();
        camera.Render();

        // The spark moves, then leaves the screen, so that the pass has a draw fewer beneath the blur.
        for (const float x : {104.0f, -100.0f}) {
            spark.GetTransform().SetPosition({x, 102, 0});
            const std::int64_t before = target.DrawnPixels();
            camera.Render();
            EXPECT_GT(target.DrawnPixels(), before) << size << " " << x;
            // The bound is one and a half pictures, 393216 pixels, where a whole pass takes about
            // three. It is loose because a blur reads around the change and so spreads it, more so
            // at size 12.
            EXPECT_LT(target.DrawnPixels() - before, target.Area().PixelCount() * 3 / 2)
                << "a whole pass draws the stripes, the blur and the pane each over the whole picture, at size " << size
                << " " << x;
            const Picture partly = camera.TargetTexture->Read();

            camera.TargetTexture->Clear(Color::White());
            camera.Render();
            EXPECT_EQ(camera.TargetTexture->Read().Pixels, partly.Pixels)
                << "as a whole pass draws it, at size " << size << " " << x;
        }
    }
}

TEST_F(Cameras, AChangeThatEndsBeneathTheOpaqueInsideOfAPanelOverABlurIsNotDrawnUntilItShows) {
    constexpr int WIDE = 256;
    Camera& camera = MakeStripedView(WIDE);
    SpriteRenderer& bird = MakeBlock({0, 0, 6, 6}, RED);
    bird.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(Picture(1, 1, WHITE)), Rect{0, 0, 1, 1},
                                            Vec2(0), 1));  // Drawn apart from the stripes.
    SpriteRenderer& pane = MakeBlock({0, 0, WIDE, WIDE}, {255, 255, 255, 60});
    pane.SetMaterial(Material::Create(Shader::BACKDROP_BLUR));
    pane.GetMaterial()->SetFloat("_Size", 3);
    // A panel whose edge is clear and then soft, shown in two halves that go to the device together: from 64 to 192
    // each way, opaque from 72 to 184.
    Picture panel(32, 32);
    for (int y = 1; y < 31; ++y) {
        // The loops leave out the outermost texels, which stay clear. The ring at 1 and 30 is half
        // opaque, and the inside from 2 to 29 is solid.
        for (int x = 1; x < 31; ++x) {
            panel.At(x, y) = x == 1 || y == 1 || x == 30 || y == 30 ? Color32{255, 255, 255, 128} : WHITE;
        }
    }
    WritePicture("Art/Panel.png", panel);
    const auto texture = Resources::Load<Texture2D>("Art/Panel");
    for (const float half : {0.0f, 16.0f}) {
        SpriteRenderer& side = SceneObject::Create("Panel").AddComponent<SpriteRenderer>();
        // A quarter texel to the unit makes each texel 4 wide, so a half of 16 texels is 64 wide
        // and the second one starts at 64 + 64 = 128, where the seam lies.
        side.SetSprite(std::make_shared<Sprite>(texture, Rect{half, 0, 16, 32}, Vec2(0), 0.25f));
        side.GetTransform().SetPosition({64 + half * 4, 64, 0});
    }
    GpuTexture& target = camera.TargetTexture->Gpu();
    // Moves the bird as well as asking, so the order of calls matters: the answer is about the
    // step from the place it was last put.
    const auto isDrawnAt = [&](Vec2 place) {
        bird.GetTransform().SetPosition(Vec3(place, 0));
        const std::int64_t before = target.DrawnPixels();
        camera.Render();
        return target.DrawnPixels() > before;
    };
    // Reads the partial picture before clearing it away. It also leaves a freshly drawn whole
    // picture behind, which the next question starts from.
    const auto asAWholePassDrawsIt = [&] {
        const Picture partly = camera.TargetTexture->Read();
        camera.TargetTexture->Clear(Color::White());
        camera.Render();
        return camera.TargetTexture->Read().Pixels == partly.Pixels;
    };
    // Called for its move alone; the render after it settles the picture with the bird already
    // hidden.
    isDrawnAt({120, 120});
    camera.Render();

    // Beneath the seam between the halves, and well inside the edge, however far the blur carries it.
    for (const Vec2 place : {Vec2(126, 124), Vec2(100, 150), Vec2(150, 100)}) {
        EXPECT_FALSE(isDrawnAt(place)) << place.x << " " << place.y;
        EXPECT_TRUE(asAWholePassDrawsIt()) << place.x << " " << place.y;
    }
    // Two hidden moves in a row with no whole pass between them, so the second follows a change
    // that was itself left undrawn.
    EXPECT_FALSE(isDrawnAt({126, 124}));
    EXPECT_FALSE(isDrawnAt({140, 140}));
    // Near the edge, through which the blur shows it, and out in the open.
    for (const Vec2 place : {Vec2(78, 120), Vec2(20, 20)}) {
        EXPECT_TRUE(isDrawnAt(place)) << place.x << " " << place.y;
        EXPECT_TRUE(asAWholePassDrawsIt()) << place.x << " " << place.y;
    }
}

TEST_F(Cameras, OtherWorkOnTheDeviceSendsAHeldPassOnFirst) {
    Camera& camera = MakeCamera();
    Picture plain(1, 1);
    plain.At(0, 0) = RED;
    Texture2D texture(plain);
    const auto other = Material::Create("Sprites/Default");
    {
        DrawContext context(*camera.TargetTexture, {0, 0, SIDE, SIDE}, Mat4(1), &camera);
        context.Clear(Color::Black());
        context.DrawQuads(MakeQuad({-1, -1, 1, 2}), {&texture});
        context.DrawQuads(MakeQuad({0, -1, 1, 2}, {0, 0, 1, 1}, GREEN), {});
        // Covers the same half in the same green but with another material, so the held pass
        // contains draws of more than one kind.
        context.DrawQuads(MakeQuad({0, -1, 1, 2}, {0, 0, 1, 1}, GREEN), {nullptr, other.get()});
        texture.SetPixel(0, 0, BLUE.ToColor());
        // Uploads the blue texel while the context is still open. The quad on the left was given
        // the texture when it was red, so its draw must reach the device before this upload does.
        texture.Gpu();
    }
    const Picture picture = camera.TargetTexture->Read();
    EXPECT_EQ(picture.At(8, 32), RED) << "drawn before the texture changed";
    EXPECT_EQ(picture.At(40, 32), GREEN);
}

TEST_F(Cameras, StampsAccumulateAlsoInFramesThatAreNotDrawn) {
    Camera& camera = MakeCamera();
    // Nothing is cleared between frames, so earlier stamps stay and the picture builds up.
    camera.Clear = ClearFlags::Nothing;
    const auto stamps = std::make_shared<CommandBuffer>();
    camera.AddCommandBuffer(stamps);
    WriteAsset("Shaders/Rubber.glsl", "#pragma blend Erase\nvec4 Shade() { return vColor; }");
    const auto stamp = [&](const Rect& area, std::shared_ptr<Material> material) {
        const auto mesh = std::make_shared<Mesh>();
        mesh->SetQuad(MakeQuad(area, {0, 0, 1, 1}, RED));
        stamps->DrawMesh(mesh, Mat4(1), std::move(material));
        Step();
        // Emptied after its frame, or the next Step would draw this stamp again, and the red one
        // would return on top of what was erased.
        stamps->Clear();
    };
    // The point of the test: with drawing off, a frame's picture may be put off, but a stamp is
    // gone from the buffer by the next frame and has to land in its own.
    ASSERT_FALSE(Screen::IsDrawing());
    stamp({0, 0, 16, 8}, nullptr);
    stamp({32, 0, 8, 8}, nullptr);
    // Erases the right half of the first stamp, from 8 to 16, so (12, 4) is empty while (4, 4) and
    // the stamp at 32 stay red.
    stamp({8, 0, 8, 8}, Material::Create("Rubber"));
    Step();

    const Picture picture = camera.TargetTexture->Read();
    EXPECT_EQ(picture.At(4, 4), RED);
    EXPECT_EQ(picture.At(12, 4), NOTHING);
    EXPECT_EQ(picture.At(36, 4), RED);
}

TEST_F(Cameras, ASkippedFrameIsDrawnInDepthOrderWhenItsPixelsAreWanted) {
    Camera& compositor = MakeCamera();
    compositor.TargetTexture = nullptr;
    // Made first but drawn last: the greater depth puts it after the layer camera, whose picture
    // it shows. Drawn in the order of creation, it would show that picture a frame late.
    compositor.Depth = 1;
    compositor.CullingMask = 2;
    Camera& layer = MakeCamera();
    layer.CullingMask = 1;
    int postRenders = 0;
    layer.OnPostRender.Add([&] { ++postRenders; });
    SpriteRenderer& subject = MakeBlock({0, 0, SIDE, SIDE}, RED);
    SpriteRenderer& view = MakeBlock({0, 0, SIDE, SIDE}, WHITE);
    view.Owner().SetLayer(1);
    // The white block takes the layer's picture as its texture, and it is on layer 1, which the
    // compositor's mask of 2 admits and the layer camera's mask of 1 does not.
    view.Overrides.SetTexture("_MainTex", layer.TargetTexture);
    const auto centre = [] { return Screen::Capture().At(Screen::Width() / 2, Screen::Height() / 2); };

    Step();
    // Checked before the capture, which is what makes the skipped frame be drawn.
    EXPECT_TRUE(layer.TargetTexture->UsedArea().IsEmpty());
    EXPECT_EQ(centre(), RED);

    subject.SetColor(GREEN.ToColor());
    Step();
    // Here reading the layer's texture asks for the pixels, and the capture after it must not
    // render the layer a second time.
    EXPECT_EQ(layer.TargetTexture->Read().At(0, 0), GREEN);
    EXPECT_EQ(centre(), GREEN);

    subject.SetColor(BLUE.ToColor());
    Screen::SetDrawing(true);
    Step();
    // Changed after the frame was drawn and without another Step, so the capture must still show
    // blue.
    subject.SetColor(RED.ToColor());
    EXPECT_EQ(centre(), BLUE);
    // One render for each of the three frames, though the second was read twice and the third
    // captured after a change.
    EXPECT_EQ(postRenders, 3);
}

}  // namespace
}  // namespace Engine
