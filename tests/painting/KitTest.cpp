#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/Brush.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/kit/UndoManager.h"
#include "support/ViewsTest.h"

namespace Marlo {

namespace {

constexpr IVec2 PAGE_SIZE{400, 300};
constexpr int LINE = 0;

constexpr const char* PAGE = R"({"template": "Painting/Page", "size": [400, 300],
    "overrides": {"Input": {"LineConfig": {"Brush": "Painting/Brushes/Pen"}}}})";
constexpr const char* PAGE_WITH_UNDO = R"({"template": "Painting/Page", "size": [400, 300],
    "CanvasController": {"IsRecordUndo": true},
    "overrides": {"Input": {"LineConfig": {"Brush": "Painting/Brushes/Pen"},
        "ScreenCameraController": {"_automakeSnapshotOnLineEnd": true}}}})";

/// A transparent page at the middle of the world, and a black pen 20 across.
class Kit : public ViewsTest {
protected:
    explicit Kit(const char* description = PAGE) {
        SceneObject& page = Put(MakeCanvas(Views().PuzzleView()), description);
        m_canvas = page.GetComponent<CanvasController>();
        m_input = page.GetComponentInChildren<ScreenCameraController>();
        m_canvas->PageConfig = BlankPageConfig::Create("Test", PAGE_SIZE);
        m_canvas->Init();
        m_input->OnBeginLine.Add([this] { m_events += '('; });
        m_input->OnEndLine.Add([this] { m_events += ')'; });
        Step();
    }

    /// Through points from the middle of the page, one in each frame.
    void Stroke(const std::vector<Vec2>& points, int line = LINE) {
        m_input->BeginLine(*m_input->LineConfig, line, ToWorld(points.front()), false);
        for (std::size_t i = 1; i < points.size(); ++i) {
            Step();
            m_input->ContinueLine(line, ToWorld(points[i]), true);
        }
        m_input->EndLine(line, ToWorld(points.back()));
    }

    /// The pixels that the draws into the page reach while the stroke is made.
    std::int64_t DrawnBy(const std::vector<Vec2>& points) {
        const GpuTexture& page = m_canvas->BackLayerController->RenderTexture()->Gpu();
        const std::int64_t before = page.DrawnPixels();
        Stroke(points);
        Step();
        return page.DrawnPixels() - before;
    }

    Vec2 ToWorld(Vec2 point) const { return m_canvas->GetTransform().TransformPoint({point, 0}); }

    float AlphaAt(IVec2 point) const {
        const IVec2 pixel = point + PAGE_SIZE / 2;
        return m_canvas->ReadBackLayer()->GetPixel(pixel.x, pixel.y).a;
    }

    Ref<CanvasController> m_canvas;
    Ref<ScreenCameraController> m_input;
    std::string m_events;  ///< A bracket for each beginning and end of a line.
};

TEST_F(Kit, AFastStrokeHasNoGapsAndReachesItsReleasePoint) {
    Stroke({{-180, 0}, {-20, 0}, {160, 0}});
    for (int x = -180; x <= 160; x += 5) {
        EXPECT_GT(AlphaAt({x, 0}), 0.9f) << "at " << x;
    }
    EXPECT_EQ(AlphaAt({0, 15}), 0);
    EXPECT_EQ(AlphaAt({175, 0}), 0);
}

TEST_F(Kit, TheClearingBrushLeavesNoAlphaAtAll) {
    Stroke({{-180, 0}, {180, 0}});
    m_input->LineConfig->Brush = Resources::Load<Brush>("Painting/Brushes/Clear");
    Stroke({{0, 100}, {0, -100}});
    EXPECT_EQ(AlphaAt({0, 0}), 0);
    EXPECT_GT(AlphaAt({150, 0}), 0.9f);
}

TEST_F(Kit, OnlyOpenPointerLinesRaiseEvents) {
    m_input->EndLine(LINE, Vec2(0));
    Stroke({{0, 0}, {50, 0}}, InputController::LAST_POINTER_LINE_ID + 1);
    EXPECT_EQ(m_events, "");
    EXPECT_GT(AlphaAt({25, 0}), 0.9f);
}

TEST_F(Kit, ComingBackInsideTheBoundsStartsANewLine) {
    Stroke({{0, 100}, {150, 100}, {2000, 0}, {150, -100}, {0, -100}});
    EXPECT_EQ(m_events, "()()");
    EXPECT_GT(AlphaAt({75, -100}), 0.9f);
    EXPECT_EQ(AlphaAt({150, 0}), 0);
}

TEST_F(Kit, AStrokeOnTheCloneLayerLeavesThePageAsItWas) {
    Stroke({{-100, 50}, {100, 50}});
    EXPECT_GT(AlphaAt({0, 50}), 0.9f);
    m_canvas->PaintOnCloneLayer();
    Stroke({{-100, -50}, {100, -50}});
    m_canvas->RemoveCloneBackLayer();
    EXPECT_GT(AlphaAt({0, 50}), 0.9f);
    EXPECT_EQ(AlphaAt({0, -50}), 0);
}

TEST_F(Kit, AClearAlsoTakesTheStampsOfItsFrame) {
    Stroke({{-100, 0}, {100, 0}});
    m_canvas->ClearCanvas();
    Step();
    EXPECT_EQ(AlphaAt({0, 0}), 0);
}

TEST_F(Kit, AStrokeCostsItsLengthNotThePageNorWhatIsOnIt) {
    const std::vector<Vec2> stroke{{-60, 0}, {0, 0}, {60, 0}};
    const std::int64_t onSmallPage = DrawnBy(stroke);
    EXPECT_GT(onSmallPage, 0);
    EXPECT_LT(onSmallPage, PAGE_SIZE.x * PAGE_SIZE.y / 4);
    EXPECT_NEAR(DrawnBy({{-120, 50}, {0, 50}, {120, 50}}), 2 * onSmallPage, onSmallPage / 3);

    m_canvas->SetActivePageConfig(BlankPageConfig::Create("Large", PAGE_SIZE * 4));
    Step();
    EXPECT_NEAR(DrawnBy(stroke), onSmallPage, onSmallPage / 10);
    for (const float y : {-300.f, -200.f, 200.f, 300.f}) {
        Stroke({{-700, y}, {0, y}, {700, y}});
    }
    Step();
    EXPECT_NEAR(DrawnBy(stroke), onSmallPage, onSmallPage / 10);
}

class KitWithUndo : public Kit {
protected:
    KitWithUndo() : Kit(PAGE_WITH_UNDO) {}
};

TEST_F(KitWithUndo, CopiesThePageOnlyOnceAStrokeIsMade) {
    const SnapshotPool& snapshots = *m_canvas->Owner().GetComponent<SnapshotPool>();
    Step(3);
    EXPECT_EQ(snapshots.Count(), 0);

    Stroke({{-100, 0}, {100, 0}});
    Step(2);
    EXPECT_EQ(snapshots.Count(), 2) << "the page before and after the stroke";
    m_canvas->Undo();
    EXPECT_EQ(AlphaAt({0, 0}), 0);
    m_canvas->Redo();
    EXPECT_GT(AlphaAt({0, 0}), 0.9f);
}

}  // namespace

}  // namespace Marlo
