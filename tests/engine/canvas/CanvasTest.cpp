/*
 * Checks how canvases are scaled, placed, stacked, masked and hit, by reading pixels of the
 * finished frame and asking the event system what lies at the same point. Most scenes are built
 * from JSON on the fixture's overlay canvas, where a unit is a pixel and points are measured from
 * the middle of the screen. Drawing and hit testing are checked side by side because they must
 * agree on order and clipping, but not on transparency.
 */
#include "CanvasTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// Nine pixels a side: a red border three wide around a middle of the given colour.
std::shared_ptr<Sprite> Frame(Color32 middle) {
    auto texture = std::make_shared<Texture2D>(9, 9);
    // Point filtering keeps the colours from blending where the sprite is enlarged, so a pixel is
    // either border or middle.
    texture->SetFilter(FilterMode::Point);
    texture->Fill({255, 0, 0, 255});
    texture->SetPixels32({3, 3, 3, 3}, std::vector(9, middle));
    return std::make_shared<Sprite>(texture, Rect{0, 0, 9, 9}, Vec2(0.5f), 100, Vec4(3));
}

// Against a reference of 1920x1080 the width gives 2160 / 1920 = 1.125 and the height 1. The
// default mode takes the smaller, Shrink the larger, and a match of 0.5 their geometric mean.
TEST(CanvasScaler, ScalesByItsMatchMode) {
    CanvasScaler scaler;
    const Vec2 wide(2160, 1080);
    EXPECT_FLOAT_EQ(scaler.ScaleFor(wide), 1);
    scaler.MatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(wide), 1.125f);
    scaler.MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.Match = 0.5f;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(wide), std::sqrt(1.125f));
}

// No frame is run between making the scene and reading the position, so the layout must be worked
// out on demand. The moved and turned camera shows that the canvas follows it.
TEST_F(CanvasTest, WorldPositionsAreRightStraightAfterInstantiation) {
    for (const std::string lens : {R"("orthographic": true, "orthographicSize": 540)", R"("fieldOfView": 40)"}) {
        SceneObject& rig = Make(R"({"children": [
            {"name": "Eye", "position": [300, 0, 0], "rotation": [10, 30, 0], "Camera": {)" +
                                lens + R"(}},
            {"name": "Hud", "Canvas": {"mode": "Camera", "camera": "Eye"}, "CanvasScaler": {}, "children": [
                {"name": "Corner", "anchor": [1, 1], "position": [-150, -300]}]}]})");

        const Vec3 corner = rig.Find("Hud/Corner")->GetTransform().Position();
        const Vec2 onScreen = CanvasSpace::WorldToScreen(corner, rig.GetComponentInChildren<Camera>());
        // The scale is 1280 / 1920 = 2/3, so the offset of -150, -300 from the upper right corner
        // becomes -100, -200: 1280 - 100 = 1180 and 720 - 200 = 520.
        EXPECT_NEAR(glm::distance(onScreen, Vec2(1180, 520)), 0, 0.05f) << lens;
    }
}

TEST_F(CanvasTest, ACameraCanvasIsDrawnAndHitThroughItsCamerasTexture) {
    SceneObject& rig = Make(R"({"children": [
        {"name": "Eye", "Camera": {"orthographic": true, "orthographicSize": 540}},
        {"name": "Hud", "Canvas": {"mode": "Camera", "camera": "Eye"}, "CanvasScaler": {}, "CanvasRaycaster": {},
         "children": [{"name": "Spot", "position": [300, 300], "size": [60, 60], "Image": {"color": "#0f0"}}]}]})");
    const auto layer = std::make_shared<RenderTexture>(1280, 720);
    rig.GetComponentInChildren<Camera>()->TargetTexture = layer;
    // Shows the camera's texture on the overlay canvas. It takes no hits itself, or it would cover
    // the spot behind it.
    Put<RawImage>(R"({"stretch": true, "RawImage": {"raycastTarget": false}})").SetTexture(layer);

    EXPECT_EQ(ColorAt({200, 200}), "#0f0");
    // At a scale of 2/3 the spot is 40 pixels wide around 200 and ends at 220. Unscaled it would
    // reach 230 and this point would be green.
    EXPECT_EQ(ColorAt({225, 200}), "#000");
    EXPECT_EQ(NameHitAt({200, 200}), "Spot");
    EXPECT_EQ(NameHitAt({225, 200}), "");
}

TEST_F(CanvasTest, LaterSiblingsAreOnTopUnlessANestedCanvasSortsItself) {
    SceneObject& pile = Put(R"({"children": [
        {"name": "First", "size": [100, 100], "Image": {"color": "#f00"},
         "Canvas": {"sortingOrder": 1}, "CanvasRaycaster": {}},
        {"name": "Second", "size": [100, 100], "Image": {"color": "#00f"}}]})");
    // A nested canvas does not use its sorting order until it overrides sorting, so the later
    // sibling wins despite the 1.
    EXPECT_EQ(ColorAt({0, 0}), "#00f");
    EXPECT_EQ(NameHitAt({0, 0}), "Second");

    pile.GetComponentInChildren<Canvas>()->OverrideSorting = true;
    EXPECT_EQ(ColorAt({0, 0}), "#f00");
    EXPECT_EQ(NameHitAt({0, 0}), "First");

    // Switching off the outer canvas also hides the nested one that sorts itself, and takes it out
    // of hit testing.
    m_canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0}), "#000");
    EXPECT_EQ(NameHitAt({0, 0}), "");
}

TEST_F(CanvasTest, GroupsMultiplyAndWhatIsInvisibleStillTakesHits) {
    CanvasGroup& outer = Put<CanvasGroup>(R"({"CanvasGroup": {"alpha": 0.6}, "children": [
        {"name": "Veil", "size": [100, 100], "CanvasGroup": {"alpha": 0.5}, "Image": {},
         "Canvas": {"overrideSorting": true}, "CanvasRaycaster": {}}]})");
    // The alphas multiply through the nested canvas: 0.6 * 0.5 = 0.3 of white is about 76, whose
    // first hexadecimal digit is 4. The outer group alone would give 9, the inner one 7.
    EXPECT_EQ(ColorAt({0, 0}), "#444");

    outer.SetAlpha(0);
    outer.GetComponentInChildren<Image>()->SetAlpha(0);
    // Neither a group's alpha nor the image's own decides about hits. Only BlocksRaycasts does so
    // here, and it too reaches into the nested canvas.
    EXPECT_EQ(NameHitAt({0, 0}), "Veil");
    outer.BlocksRaycasts = false;
    EXPECT_EQ(NameHitAt({0, 0}), "");
}

TEST_F(CanvasTest, MasksHideAndShieldWhatLiesOutside) {
    Image& stencil = Put<Image>(R"({"size": [60, 300], "RectMask": {}, "children": [
        {"size": [90, 90], "Image": {}, "Mask": {"showGraphic": false}, "children": [
            {"name": "Sheet", "size": [400, 400], "Image": {"color": "#0f0"}}]}]})");
    // Stretched to 90 units, each of the nine pixels is 10 wide, so the frame reaches from 15 to
    // 45 units off the middle with a clear hole inside. It masks with these pixels though its own
    // red is not drawn.
    stencil.SetSprite(Frame({0, 0, 0, 0}));

    EXPECT_EQ(ColorAt({0, 30}), "#0f0");
    EXPECT_EQ(ColorAt({0, 0}), "#000") << "the hole in the sprite";
    // This point is still within the sprite's 45 units, but the rectangle ends at 30.
    EXPECT_EQ(ColorAt({40, 30}), "#000") << "outside the rectangle";
    EXPECT_EQ(ColorAt({0, 60}), "#000") << "outside the sprite";
    EXPECT_EQ(NameHitAt({0, 30}), "Sheet");
    EXPECT_EQ(NameHitAt({40, 30}), "");
    EXPECT_EQ(NameHitAt({0, 60}), "");
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBorder) {
    Image& image = Put<Image>(R"({"size": [200, 100], "Image": {"sliced": true}})");
    image.SetSprite(Frame({0, 0, 255, 255}));
    // The border stays three units wide, from 97 to 100 across and from 47 to 50 up. Simply
    // stretched it would be about 67 wide, and the point 96, 46 would be red too.
    EXPECT_EQ(ColorAt({97, 0}), "#f00");
    EXPECT_EQ(ColorAt({96, 46}), "#00f");

    // Stretching ties the size to the parent first, so SetNativeSize has to arrive at nine units
    // and stay centred in spite of those anchors.
    image.GetTransform().Stretch();
    image.SetNativeSize();
    EXPECT_EQ(image.GetTransform().Size(), Vec2(9));
    EXPECT_EQ(Vec2(image.GetTransform().Position()), MIDDLE);
}

}  // namespace
}  // namespace Engine
