/*
 * Checks that a part of a canvas can be captured into a texture, and that a saved capture is shown
 * again on a sprite after a restart. A request hands its texture to a callback some frames later,
 * so the tests step before they look at m_captures. The same pixel check serves the fresh capture
 * and the sprite made from the saved file, at their different sizes.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/capture/UICanvasCapture.h"
#include "services/save/DeviceCacher.h"
#include "support/ViewsTest.h"

namespace Marlo {
namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

/// A faint blue page of 400 by 200, off the middle of the screen, with a hidden red seal on its top right quarter.
class Capturing : public ViewsTest {
protected:
    void RequestCapture() {
        // The seal is inactive with an alpha of 0 and the page has 0.3, yet the pixels are
        // expected to be pure red and blue: the capture shows the elements as active and opaque.
        UICanvasCapture::I()->GetTexFromElements(
            *m_canvas.GetComponent<Canvas>(), *m_page.GetComponent<RawImage>(), {&m_seal.GetTransform()},
            [this](const std::shared_ptr<Texture2D>& texture) { m_captures.push_back(texture); });
    }

    static void ExpectPageWithSeal(const Picture& picture, IVec2 size) {
        ASSERT_EQ(IVec2(picture.Width, picture.Height), size);
        // Rows count from the bottom. The points two pixels off the middle lie in the four
        // quarters, so a flipped or shifted picture fails; with 400 by 200 the seal begins at 200,
        // 100.
        const IVec2 middle = size / 2;
        EXPECT_EQ(picture.At(0, 0), BLUE);
        EXPECT_EQ(picture.At(middle.x - 2, middle.y + 2), BLUE);
        EXPECT_EQ(picture.At(middle.x + 2, middle.y - 2), BLUE);
        EXPECT_EQ(picture.At(middle.x + 2, middle.y + 2), RED);
        EXPECT_EQ(picture.At(size.x - 1, size.y - 1), RED);
    }

    // The canvas has to be declared before the page and the seal, because their initialisers put
    // them on it.
    SceneObject& m_canvas = MakeCanvas(Views().PuzzleView());
    SceneObject& m_page = Put(m_canvas, R"({"name": "Page", "position": [-300, 100], "size": [400, 200],
                                            "RawImage": {"color": "#0000ff", "alpha": 0.3}})");
    SceneObject& m_seal = Put(m_canvas, R"({"name": "Seal", "active": false, "position": [-200, 150],
                                            "size": [200, 100], "Image": {"color": "#ff0000", "alpha": 0}})");
    std::vector<std::shared_ptr<Texture2D>> m_captures;
};

TEST_F(Capturing, DropsARequestDuringACaptureAndLeavesNothingBehind) {
    RequestCapture();
    // Comes while the first capture is under way and is dropped, not queued: five frames later
    // there is one texture.
    RequestCapture();
    Step(5);
    EXPECT_EQ(m_captures.size(), 1);
    RequestCapture();
    Step(5);
    ASSERT_EQ(m_captures.size(), 2);
    ExpectPageWithSeal(m_captures.back()->GetPicture(), {400, 200});
    // Inactive children count too, so a camera or canvas that was merely switched off would be
    // found.
    EXPECT_FALSE(UICanvasCapture::I()->GetComponentInChildren<Camera>(Inactive::Include));
    EXPECT_FALSE(UICanvasCapture::I()->GetComponentInChildren<Canvas>(Inactive::Include));
}

TEST_F(Capturing, ASavedCaptureComesBackOnItsSpriteAfterARestart) {
    RequestCapture();
    Step(5);
    RenderTextureHelper::SaveTex2DPNG(*m_captures.at(0), DeviceCacher::ExternalSavefileDirectory() / "Page_NPCTex.png");
    m_captures.at(0)->Fill(BLUE);  // The file keeps the picture as it was when saved, however slowly it is written.
    m_captures.clear();
    Texture2D(100, 50).GetPicture().SavePng(TempFolder() / "blank.png");
    WriteAsset("Blank.png", Files::Read(TempFolder() / "blank.png").value());
    WriteAsset("Blank.sprite.json", R"({"pivot": [0.5, 0]})");
    const auto spriteAfterRestart = [this](bool isRecord) {
        Restart();
        // Has to come before the easel is made, as it settles whether the saved picture replaces
        // the blank one.
        DeviceCacher::Init(isRecord);
        return Make(
                   R"({"name": "Easel", "SpriteRenderer": {"sprite": "Blank"}, "DynamicSprite": {"FileName": "Page"}})")
            .GetComponent<SpriteRenderer>()
            ->GetSprite()
            .get();
    };

    const Sprite* painted = spriteAfterRestart(true);
    // The 400 by 200 capture is fitted to the blank sprite's 100 by 50, and the blank's pivot is
    // kept.
    ExpectPageWithSeal(painted->GetTexture()->GetPicture(), {100, 50});
    EXPECT_EQ(painted->Pivot(), Vec2(0.5f, 0));
    // Without the record flag the easel keeps its blank, transparent picture. This call restarts
    // the engine, so painted is not used after it.
    EXPECT_EQ(spriteAfterRestart(false)->GetTexture()->GetPicture().At(0, 0).a, 0);
}

}  // namespace
}  // namespace Marlo
