#include <cstdint>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GpuTexture.h"
#include "game/GameTest.h"
#include "game/npc/NPCManager.h"
#include "painting/kit/BackLayerController.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo {
namespace {

constexpr const char* PAINTING = "Paint/MainPaint";

/// The meadow, opened from the easel, with its tutorial seen.
class MainPaintTest : public GameTest {
protected:
    void Open() {
        Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Paint/MainPaint"})");
        DeviceCacher::SaveTutorial(true);
        NPCManager::I().GetHandler("Studio/Easel")->OnClick();
        ASSERT_TRUE(RunUntil([] { return PuzzleManager::I()->ActivatedPuzzleKey() == PAINTING; }));
        RunFor(3);
    }

    static SceneObject& Find(const std::string& name) {
        SceneObject& root = PuzzleManager::I()->ActivavedPuzzleController()->Owner();
        for (Transform* each : root.GetComponentsInChildren<Transform>(Inactive::Include)) {
            if (each->Owner().Name() == name) {
                return each->Owner();
            }
        }
        throw std::runtime_error(name + " is not in the painting");
    }

    /// Where a point of an object's rectangle, from its middle, is on the screen.
    static Vec2 OnScreen(const SceneObject& object, Vec2 offset = Vec2(0)) {
        const Transform& transform = object.GetTransform();
        const Vec3 world = transform.TransformPoint(Vec3(transform.LocalRect().Center() + offset, 0));
        return CanvasSpace::WorldToScreen(world, object.GetComponentInParent<Canvas>()->GetCamera());
    }

    void Send(FingerInput::Action action, Vec2 point) {
        Input::Push(FingerInput{action, point, 0});
        Step();
    }

    /// Picks yellow and paints the sun over as the walkthrough does, up to the frame that lifts the brush.
    void PaintTheSunUpToTheLift() {
        const Vec2 yellow = OnScreen(Find("Yellow"));
        Send(FingerInput::Action::Down, yellow);
        Send(FingerInput::Action::Up, yellow);
        RunFor(1);
        const SceneObject& page = Find("Page");
        const std::vector<Vec2> stroke{{-308, 213}, {-366, 305}, {-250, 305}, {-202, 213},
                                       {-414, 213}, {-366, 120}, {-250, 120}};
        Send(FingerInput::Action::Down, OnScreen(page, stroke.front()));
        for (std::size_t point = 1; point < stroke.size(); ++point) {
            for (int step = 1; step <= 8; ++step) {
                const Vec2 at = glm::mix(stroke[point - 1], stroke[point], step / 8.f);
                Send(FingerInput::Action::Move, OnScreen(page, at));
            }
        }
        m_lift = OnScreen(page, stroke.back());
    }

    void Lift() { Send(FingerInput::Action::Up, m_lift); }

    static const RawImage& Layer() {
        return PuzzleManager::I()
            ->ActivavedPuzzleController()
            ->Owner()
            .GetComponentInChildren<TuschWerk::BackLayerController>()
            ->Image();
    }

private:
    Vec2 m_lift{0};
};

TEST_F(MainPaintTest, TheFrameThatAcceptsARegionShowsThePageAsItWasAndTheCrossFadeBeginsLater) {
    Open();
    const RawImage& layer = Layer();
    const std::shared_ptr<Texture> canvas = layer.GetTexture();
    PaintTheSunUpToTheLift();
    Lift();

    const Image& sun = *Find("Sun").GetComponent<Image>();
    // The finished sun fades in from the frame after the judging, and the page is as it was then.
    ASSERT_TRUE(RunUntil([&] { return sun.Alpha() > 0 || layer.GetTexture() != canvas; }));
    EXPECT_EQ(layer.GetTexture(), canvas) << "the page changed in the frame that judged it";
    // The page shows the canvas without the sun's paint only while that paint fades into the finished sun.
    ASSERT_TRUE(RunUntil([&] { return layer.GetTexture() != canvas; }));
    EXPECT_GT(sun.Alpha(), 0);
    EXPECT_TRUE(RunUntil([&] { return layer.GetTexture() == canvas; }));
}

TEST_F(MainPaintTest, TheFrameThatAcceptsTheFirstRegionMakesNoPageSizedPictureInMemoryOrOnTheDevice) {
    Open();
    const std::int64_t page = Layer().GetTexture()->Area().PixelCount();
    PaintTheSunUpToTheLift();
    const std::int64_t madeBefore = GpuTexture::AllMadePixels();
    const std::int64_t heapBefore = HeapInUse();
    Lift();
    const std::int64_t made = GpuTexture::AllMadePixels() - madeBefore;
    const std::int64_t heap = HeapInUse() - heapBefore;
    // The sparks' clip and copy, and the judge's copy of the canvas, were made while the painting waited.
    EXPECT_LT(made, page / 2) << "device pixels made in the frame that accepts the sun";
    EXPECT_LT(heap, page * static_cast<std::int64_t>(sizeof(Color32)) / 2) << "bytes taken in that frame";
    const Image& sun = *Find("Sun").GetComponent<Image>();
    EXPECT_TRUE(RunUntil([&] { return sun.Alpha() > 0; })) << "the sun was not accepted";
}

}  // namespace
}  // namespace Marlo
