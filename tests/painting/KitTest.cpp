#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/Brush.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/ScreenCameraController.h"
#include "support/ViewsTest.h"

namespace Marlo {

namespace {

constexpr IVec2 PAGE_SIZE{400, 300};
constexpr int LINE = 0;

/// A transparent page at the middle of the world, and a black pen 20 across.
class Kit : public ViewsTest {
protected:
    Kit() {
        SceneObject& page = Put(MakeCanvas(Views().PuzzleView()), R"({"template": "Painting/Page", "size": [400, 300],
            "overrides": {"Input": {"LineConfig": {"Brush": "Painting/Brushes/Pen"}}}})");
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

}  // namespace

}  // namespace Marlo
