/*
 * Exercises the painting canvas from pen input to pixels, through a fixture that builds a page,
 * feeds it strokes frame by frame and reads the resulting alpha back. Points are given from the
 * middle of the page: ToWorld turns them into world positions on the way in, and AlphaAt turns
 * them into pixel indices on the way out. Brush nodes are checked apart from strokes, by a table
 * that runs node lists straight through a BrushContext. Undo and snapshots have a derived fixture
 * that switches recording on. Stroke ends without a Step, so a test that needs the following frame
 * has to take it itself.
 */
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Selectable.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "painting/kit/AdvancedPageConfig.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/Brush.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/OutlineLayerController.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/Point.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/kit/UndoManager.h"
#include "support/ViewsTest.h"

namespace Marlo {

namespace {

// Half of this, 200 by 150, is the reach of page points from the middle. The fixture's JSON spells
// the same size out again, so the two have to change together.
constexpr IVec2 PAGE_SIZE{400, 300};
constexpr int LINE = 0;

/// A transparent page at the middle of the world, and a black pen 20 across.
class Kit : public ViewsTest {
protected:
    /// `changes` go to the page's root, and `inputChanges` to its input object.
    explicit Kit(std::string_view changes = "", std::string_view inputChanges = "") {
        // Doubled braces are literal ones for fmt. The first gap sits before "overrides" and the
        // second after the LineConfig object, so non-empty `changes` must end with a comma and
        // non-empty `inputChanges` must begin with one, or the JSON does not parse.
        SceneObject& page =
            Put(MakeCanvas(Views().PuzzleView()), fmt::format(R"({{"template": "Painting/Page", "size": [400, 300], {}
            "overrides": {{"Input": {{"LineConfig": {{"Brush": "Painting/Brushes/Pen"}} {}}}}}}})",
                                                              changes, inputChanges));
        m_canvas = page.GetComponent<CanvasController>();
        m_input = page.GetComponentInChildren<ScreenCameraController>();
        m_canvas->PageConfig = BlankPageConfig::Create("Test", PAGE_SIZE);
        m_canvas->Init();
        // The brackets record order as well as number: "()()" means that the first line was closed
        // before the second was opened.
        m_input->OnBeginLine().Add([this] { m_events += '('; });
        m_input->OnEndLine().Add([this] { m_events += ')'; });
        Step();
    }

    /// Through points from the middle of the page, one in each frame.
    void Stroke(const std::vector<Vec2>& points, int line = LINE) {
        // Needs at least one point, since front() of an empty vector is undefined. The last point
        // goes to both ContinueLine and EndLine, in the same frame. With a single point the loop
        // is skipped, and the line begins and ends without a frame between.
        m_input->BeginLine(*m_input->LineConfig, line, ToWorld(points.front()), false);
        for (std::size_t i = 1; i < points.size(); ++i) {
            Step();
            m_input->ContinueLine(line, ToWorld(points[i]), true);
        }
        m_input->EndLine(line, ToWorld(points.back()));
    }

    static Color32 MiddleOfScreen() {
        const Picture screen = Screen::Capture();
        return screen.At(screen.Width / 2, screen.Height / 2);
    }

    /// The pixels that the draws into the page reach while the stroke is made.
    std::int64_t DrawnBy(const std::vector<Vec2>& points) {
        // The texture is looked up on every call, so a count made after a change of page does not
        // rest on a texture from before it.
        const GpuTexture& page = m_canvas->BackLayerController->RenderTexture()->Gpu();
        const std::int64_t before = page.DrawnPixels();
        Stroke(points);
        // Takes the frame after the release too, so that draws left for it are part of the count.
        Step();
        return page.DrawnPixels() - before;
    }

    Vec2 ToWorld(Vec2 point) const { return m_canvas->GetTransform().TransformPoint({point, 0}); }

    float AlphaAt(IVec2 point) const {
        // Moves the origin from the middle to the corner: {0, 0} becomes pixel (200, 150) and
        // {175, 0} becomes (375, 150). This holds just for a page of PAGE_SIZE; on a page of
        // another size the same point would land elsewhere.
        const IVec2 pixel = point + PAGE_SIZE / 2;
        return m_canvas->ReadBackLayer()->GetPixel(pixel.x, pixel.y).a;
    }

    Ref<CanvasController> m_canvas;
    Ref<ScreenCameraController> m_input;
    std::string m_events;  ///< A bracket for each beginning and end of a line.
};

TEST_F(Kit, AFastStrokeHasNoGapsAndReachesItsReleasePoint) {
    // The two moves are 160 and 180 long, many times the pen's width of 20, so the paint between
    // them has to come from interpolation.
    Stroke({{-180, 0}, {-20, 0}, {160, 0}});
    for (int x = -180; x <= 160; x += 5) {
        EXPECT_GT(AlphaAt({x, 0}), 0.9f) << "at " << x;
    }
    // Both points lie 15 from the nearest painted centre, beyond the pen's radius of 10: one
    // beside the stroke, the other past its release at 160.
    EXPECT_EQ(AlphaAt({0, 15}), 0);
    EXPECT_EQ(AlphaAt({175, 0}), 0);
}

TEST_F(Kit, ASlowStrokeThatRestsIsAsSmoothAsASteadyOne) {
    constexpr float RADIUS = 120;
    constexpr int POINTS = 16;
    std::vector<Vec2> steady;
    std::vector<Vec2> slow;
    for (int i = 0; i <= POINTS; ++i) {
        // Seventeen points along a half circle, from {120, -60} over {0, 60} to {-120, -60}, which
        // stays inside the page.
        const float angle = glm::pi<float>() * i / POINTS;
        const Vec2 point = RADIUS * Vec2(std::cos(angle), std::sin(angle)) - Vec2(0, 60);
        steady.push_back(point);
        slow.push_back(point);
        // True for i = 1, 5, 9 and 13, so the line neither starts nor ends with a rest. The extra
        // points finish on `point` itself, which lets the slow line go on from the same place as
        // the steady one.
        if (i % 4 == 1) {
            // The pen creeps less than its spacing, and then rests for a few frames.
            slow.insert(slow.end(), {point + Vec2(0.5f, 0.5f), point + Vec2(1, 0), point, point, point});
        }
    }
    Stroke(steady);
    Step();
    const auto steadyLayer = m_canvas->ReadBackLayer();
    // Copied out, so that the comparison does not depend on what the clear and the second read do
    // to the first layer.
    const std::vector<Color32> steadyPixels(steadyLayer->GetPixels32().begin(), steadyLayer->GetPixels32().end());
    // Without this, two blank pages would compare as equal and the test would pass with nothing
    // painted.
    ASSERT_GT(std::ranges::count_if(steadyPixels, [](Color32 pixel) { return pixel.a > 0; }), 1000);
    m_canvas->ClearCanvas();
    Step();
    Stroke(slow);
    Step();
    const auto slowLayer = m_canvas->ReadBackLayer();
    const std::span<const Color32> slowPixels = slowLayer->GetPixels32();
    int different = 0;
    for (std::size_t i = 0; i < steadyPixels.size(); ++i) {
        // Adds one for each pixel that differs, so a failure tells how far apart the two pages
        // are.
        different += steadyPixels[i] != slowPixels[i];
    }
    EXPECT_EQ(different, 0);
}

TEST_F(Kit, TheClearingBrushLeavesNoAlphaAtAll) {
    Stroke({{-180, 0}, {180, 0}});
    // Stroke hands this same LineConfig to BeginLine, so the change takes effect from the next
    // stroke.
    m_input->LineConfig->Brush = Resources::Load<Brush>("Painting/Brushes/Clear");
    Stroke({{0, 100}, {0, -100}});
    // The two strokes cross here. The check is for exactly zero, as a faint rest of alpha would
    // still be paint; {150, 0} lies away from the crossing and must keep its own.
    EXPECT_EQ(AlphaAt({0, 0}), 0);
    EXPECT_GT(AlphaAt({150, 0}), 0.9f);
}

TEST_F(Kit, OnlyOpenPointerLinesRaiseEvents) {
    // No line has been begun yet, so this end must not add a bracket.
    m_input->EndLine(LINE, Vec2(0));
    // An id just past the pointer lines still paints, but raises no events.
    Stroke({{0, 0}, {50, 0}}, InputController::LAST_POINTER_LINE_ID + 1);
    EXPECT_EQ(m_events, "");
    EXPECT_GT(AlphaAt({25, 0}), 0.9f);
}

TEST_F(Kit, ComingBackInsideTheBoundsStartsANewLine) {
    // The third point is far beyond the page's half width of 200. The line has to close there and
    // a second one open at {150, -100}.
    Stroke({{0, 100}, {150, 100}, {2000, 0}, {150, -100}, {0, -100}});
    EXPECT_EQ(m_events, "()()");
    EXPECT_GT(AlphaAt({75, -100}), 0.9f);
    // This lies on the straight way from {150, 100} to {150, -100}, so paint here would mean that
    // the two lines had been joined across the gap.
    EXPECT_EQ(AlphaAt({150, 0}), 0);
}

TEST_F(Kit, AStrokeOnTheCloneLayerLeavesThePageAsItWas) {
    Stroke({{-100, 50}, {100, 50}});
    EXPECT_GT(AlphaAt({0, 50}), 0.9f);
    m_canvas->PaintOnCloneLayer();
    Stroke({{-100, -50}, {100, -50}});
    // The clone goes without a Step after the stroke, so stamps from the stroke's last frame must
    // not reach the page either.
    m_canvas->RemoveCloneBackLayer();
    EXPECT_GT(AlphaAt({0, 50}), 0.9f);
    EXPECT_EQ(AlphaAt({0, -50}), 0);
}

TEST_F(Kit, AClearAlsoTakesTheStampsOfItsFrame) {
    Stroke({{-100, 0}, {100, 0}});
    // No Step comes between the stroke and the clear. Stamps still waiting from that frame have to
    // go as well, or the next Step would bring paint back onto the cleared page.
    m_canvas->ClearCanvas();
    Step();
    EXPECT_EQ(AlphaAt({0, 0}), 0);
}

/// A brush of the given nodes, on a line through base points that are added one at a time, each run through the brush
/// after `adjust` has changed the line.
struct FilterCase {
    // JSON objects parted by commas, without the enclosing brackets, which are added when the
    // brush asset is written.
    std::string Nodes;
    std::vector<Vec2> Base;
    // Called once, after the last base point has been through the filters.
    std::function<void(BrushContext&)> Check;
    // Called for every base point, after it is added and before the filters see it, so a change
    // meant for one pass has to test for that pass itself.
    std::function<void(BrushContext&)> Adjust = [](BrushContext&) {};
    const char* StartFilter = nullptr;  ///< Without one, the nodes are chained in order.
};

std::vector<float> Xs(const std::vector<Point>& points) {
    std::vector<float> xs;
    for (const Point& point : points) {
        // Rounds to hundredths, so that interpolated positions can be compared exactly: 19.999
        // becomes 20.
        xs.push_back(std::round(point.Position.x * 100) / 100);
    }
    return xs;
}

TEST_F(Kit, EachKindOfBrushNodeChangesItsPointsAsItSays) {
    using testing::AllOf;
    using testing::Each;
    using testing::ElementsAre;
    using testing::Field;
    using testing::FloatNear;
    using testing::Ge;
    using testing::Le;
    // Sets the newest point's speed. The scale cases expect 0.55 at 5250, half way between 1 and
    // 0.1, and 0.1 at 20000.
    const auto withVelocity = [](float velocity) {
        return [velocity](BrushContext& line) { line.BasePoints.back().Velocity = velocity; };
    };
    // The two textures differ in size as well as identity; the 8 by 4 is what a point's size must
    // become when it is bound to its source texture.
    const auto lineTexture = std::make_shared<Texture2D>(8, 4);
    const auto lineSubTexture = std::make_shared<Texture2D>(2, 2);
    const auto withTextures = [=](BrushContext& line) {
        line.LineConfig.Texture = lineTexture;
        line.LineConfig.SubTexture = lineSubTexture;
    };
    const auto tileOf = [](const BrushContext& line) { return line.BasePoints[0].Material->GetTexture("_TileTex"); };
    const auto tileOffsetOf = [](const BrushContext& line) {
        return line.BasePoints[0].Material->GetTextureOffset("_TileTex");
    };
    /// Before the second point, the material's tile is moved off; `isLineStart` then says that a line begins there.
    const auto tileMovedOff = [](bool isLineStart) {
        return [isLineStart](BrushContext& line) {
            // The first pass has to run before this, because it is the SetMaterial node that gives
            // BasePoints[0] its material. An offset of -1 lies outside the random range of 0 to 1,
            // so a changed offset cannot be mistaken for the old one.
            if (line.BasePoints.size() == 2) {
                line.BasePoints[0].Material->SetTextureOffset("_TileTex", Vec2(-1));
                line.IsFirstPointInLine = isLineStart;
            }
        };
    };
    // The question node names its followers by id, and the two alphas tell which one ran. The
    // nodes are no chain, so cases that use them must also set StartFilter.
    constexpr const char* OPAQUE_BRANCHES =
        R"({"type": "IsDefaultColorOpaque", "id": "ask", "Yes": "#yes", "No": "#no"},
        {"type": "SetFixedAlpha", "id": "yes", "PointType": "BasePoint", "Alpha": 0.75},
        {"type": "SetFixedAlpha", "id": "no", "PointType": "BasePoint", "Alpha": 0.25})";
    // Goes in front of nodes that work on a material's textures, since they need a material to be
    // there already.
    constexpr const char* PEN = R"({"type": "SetMaterial", "Material": {"shader": "Paint/Pen"}})";
    // Expected values follow from the node's numbers. AlignAlongPath: a path from {0, 0} to {0,
    // 10} points at 90 degrees, and AngleAdd 90 makes 180. RandomScale, then JitterScale: 0.2 to
    // 0.4, doubled, gives 0.4 to 0.8. LinearInterpolator: base points at 0, 35 and 50 with spacing
    // 10 give 0 to 50 in tens, so the 5 left over at 35 counts towards the point at 40.
    const FilterCase cases[] = {
        {R"({"type": "RemoveDuplicateLastInputPositions"})",
         {{0, 0}, {0, 0}, {4, 0}},
         [](auto& line) { EXPECT_THAT(Xs(line.BasePoints), ElementsAre(0, 4)); }},
        {R"({"type": "IgnorePositionsCloseThanSpacing", "Spacing": {"Value": 5}})",
         {{0, 0}, {3, 0}, {6, 0}},
         [](auto& line) { EXPECT_THAT(Xs(line.BasePoints), ElementsAre(0, 6)); }},
        {R"({"type": "LinearInterpolator", "Spacing": {"Value": 10}})",
         {{0, 0}, {35, 0}, {50, 0}},
         [](auto& line) { EXPECT_THAT(Xs(line.Points), ElementsAre(0, 10, 20, 30, 40, 50)); }},
        {R"({"type": "CloneLastBasePointToPoints"}, {"type": "DrawFirstPoint"})",
         {{0, 0}},
         [](auto& line) { EXPECT_EQ(line.Points.front().Status, PointStatus::Temporary); }},
        {R"({"type": "CloneLastBasePointToPoints"}, {"type": "DrawFirstPoint"})",
         {{0, 0}, {7, 0}},
         [](auto& line) {
             EXPECT_THAT(Xs(line.Points), ElementsAre(0, 7));
             // Alone, the first point is Temporary, as the case before expects; a second base
             // point makes it ready.
             EXPECT_EQ(line.Points.front().Status, PointStatus::ReadyToApply);
         }},
        {R"({"type": "SetLastBasePointStatus", "PointStatus": "Temporary", "PointState": 2})",
         {{0, 0}, {5, 0}},
         [](auto& line) {
             // This point was the last one during the first pass, so NotSet here shows that the
             // mark does not stay behind when the line grows.
             EXPECT_EQ(line.BasePoints[0].Status, PointStatus::NotSet);
             EXPECT_EQ(line.BasePoints[1].Status, PointStatus::Temporary);
         }},
        {R"({"type": "SetLastPointReadyToApply"})",
         {{0, 0}},
         [](auto& line) { EXPECT_EQ(line.BasePoints.back().Status, PointStatus::ReadyToApply); }},
        {R"({"type": "CloneLastBasePointToPoints"}, {"type": "SetReadyAllPointsExceptLast"})",
         {{0, 0}, {5, 0}},
         [](auto& line) { EXPECT_THAT(line.Points, Each(Field(&Point::Status, PointStatus::ReadyToApply))); }},
        {R"({"type": "RemoveAppliedPointsExceptLast"})",
         {{0, 0}, {1, 0}, {2, 0}},
         [](auto& line) { EXPECT_THAT(Xs(line.BasePoints), ElementsAre(1, 2)); },
         [](auto& line) {
             // In the last pass the points at 0 and 1 have counted as copied and 2 has not. The
             // expected {1, 2} shows that the newest copied point is kept along with the uncopied
             // one, while 0 is gone.
             for (Point& point : line.BasePoints) {
                 point.Status = point.Position.x < 2 ? PointStatus::CopiedToCanvas : PointStatus::NotSet;
             }
         }},
        {R"({"type": "FloodFillFilter"})",
         {{30, 20}},
         [this](auto& line) {
             // Guards the indexing below; a failure leaves just this lambda, and the remaining
             // cases still run. The fill gives one point over the whole page, wherever the pen
             // was.
             ASSERT_EQ(line.Points.size(), 1);
             EXPECT_EQ(line.Points[0].Position, Vec2(m_canvas->GetTransform().Position()));
             EXPECT_EQ(line.Points[0].Size, m_canvas->WorldSpaceSize);
             EXPECT_EQ(line.Points[0].Status, PointStatus::ReadyToApply);
         }},
        {R"({"type": "SetFixedAlpha", "PointType": "InterpolatedPoint", "Alpha": 0.25})",
         {{0, 0}},
         [](auto& line) {
             // InterpolatedPoint means `Points`. Adjust copies the base points there, so that one
             // list can be seen to change and the other to keep its alpha of 1.
             EXPECT_FLOAT_EQ(line.Points[0].PointColor.GetColor().a, 0.25f);
             EXPECT_FLOAT_EQ(line.BasePoints[0].PointColor.GetColor().a, 1);
         },
         [](auto& line) { line.Points = line.BasePoints; }},
        {R"({"type": "AlignAlongPath", "AngleAdd": 90})",
         {{0, 0}, {0, 10}},
         [](auto& line) { EXPECT_THAT(line.BasePoints, Each(Field(&Point::Rotation, FloatNear(180, 0.01f)))); }},
        {R"({"type": "BindScaleToVelocity"})",
         {{0, 0}},
         [](auto& line) { EXPECT_FLOAT_EQ(line.BasePoints[0].Scale, 0.55f); },
         withVelocity(5250)},
        {R"({"type": "BindScaleToVelocity"})",
         {{0, 0}},
         [](auto& line) { EXPECT_FLOAT_EQ(line.BasePoints[0].Scale, 0.1f); },
         withVelocity(20000)},
        {R"({"type": "BindHueOffsetToVelocity"})",
         {{0, 0}},
         [](auto& line) { EXPECT_NEAR(line.BasePoints[0].PointColor.Get(PointColor::Channel::Hue), 0.05f, 0.001f); },
         [](auto& line) {
             // Pure red has hue 0, so the hue read afterwards is the offset itself.
             line.BasePoints.back().PointColor = Color{1, 0, 0, 1};
             line.BasePoints.back().Velocity = 750;
         }},
        {R"({"type": "BindColorToScale", "ChangeType": 3})",
         {{0, 0}},
         [](auto& line) { EXPECT_FLOAT_EQ(line.BasePoints[0].PointColor.GetColor().a, 0.3f); },
         [](auto& line) { line.BasePoints.back().Scale = 0.3f; }},
        {R"({"type": "BindColorToDefaultCanvasColor"})",
         {{0, 0}},
         [](auto& line) { EXPECT_EQ(line.BasePoints[0].PointColor.GetColor(), Color::Clear()); }},
        {R"({"type": "RandomRotation", "MinAngle": 10, "MaxAngle": 20})",
         {{0, 0}, {1, 0}, {2, 0}},
         [](auto& line) { EXPECT_THAT(line.BasePoints, Each(Field(&Point::Rotation, AllOf(Ge(10), Le(20))))); }},
        {R"({"type": "RandomScale", "ScaleMin": 0.2, "ScaleMax": 0.4}, {"type": "JitterScale", "ScaleMin": 2, "ScaleMax": 2})",
         {{0, 0}, {1, 0}, {2, 0}},
         [](auto& line) { EXPECT_THAT(line.BasePoints, Each(Field(&Point::Scale, AllOf(Ge(0.4f), Le(0.8f))))); }},
        {R"({"type": "JitterPosition", "Offset": 5}, {"type": "MoveToRandomOffset", "Radius": 2, "MultiplyToBrushSize": true})",
         {{0, 0}, {1, 0}, {2, 0}},
         [](auto& line) {
             for (const Point& point : line.BasePoints) {
                 // Radius 2 times the BaseSize of 20 gives 40. The 5 of JitterPosition is not
                 // expected to widen the bound to 45.
                 EXPECT_LE(std::abs(point.Offset.x), 40) << "within twice the brush's size of 20";
             }
         }},
        {R"({"type": "JitterFlip", "PointType": "BasePoint"})",
         {{0, 0}},
         [](auto& line) {
             // Adjust doubles the point before the filters run, so one pass handles two points and
             // both must get the same choice.
             EXPECT_THAT(line.BasePoints[0].Rotation, testing::AnyOf(0, 180));
             EXPECT_EQ(line.BasePoints[1].Rotation, line.BasePoints[0].Rotation) << "one choice for all";
         },
         [](auto& line) { line.BasePoints.push_back(line.BasePoints.back()); }},
        {R"({"type": "RandomColor"})",
         {{0, 0}},
         [](auto& line) { EXPECT_EQ(line.BasePoints[0].PointColor.GetColor().a, 1); }},
        {R"({"type": "RandomClippingMaskOnBegining"})",
         {{0, 0}},
         [](auto& line) { EXPECT_THAT(line.ClippingMaskOffset.x, AllOf(Ge(0), Le(1))); },
         [](auto& line) { line.ClippingMaskOffset = Vec2(-1); }},
        {R"({"type": "RandomClippingMaskOnBegining"})",
         {{0, 0}, {1, 0}},
         [](auto& line) { EXPECT_EQ(line.ClippingMaskOffset, Vec2(-1)) << "only a line's first point changes it"; },
         [](auto& line) { line.ClippingMaskOffset = Vec2(-1); }},
        {R"({"type": "SetDifferentMaterials", "FirstPointMaterial": {"shader": "Paint/Pen"},
            "RemainingPointsMaterial": {"shader": "Paint/Pen"}}, {"type": "SyncTextureRatioWithCanvas", "VerticalScale": 2})",
         {{0, 0}, {1, 0}, {2, 0}},
         [](auto& line) {
             EXPECT_NE(line.BasePoints[0].Material, line.BasePoints[1].Material);
             EXPECT_EQ(line.BasePoints[1].Material, line.BasePoints[2].Material);
             // The horizontal scale is the page's ratio, 400 / 300, and the vertical one is
             // VerticalScale as given.
             EXPECT_EQ(line.BasePoints[1].Material->GetTextureScale(Material::MAIN_TEXTURE), Vec2(400.f / 300, 2));
         }},
        {fmt::format("{}, {}", PEN, R"({"type": "BindMainTexToLineConfig"}, {"type": "BindSizeToSourceTexture"})"),
         {{0, 0}},
         [=](auto& line) {
             EXPECT_EQ(line.BasePoints[0].Material->GetTexture(), lineTexture);
             // The texture's own size replaces the brush's 20 by 20.
             EXPECT_EQ(line.BasePoints[0].Size, Vec2(8, 4));
         },
         withTextures},
        {fmt::format("{}, {}", PEN, R"({"type": "BindTileTexToLineConfig"})"),
         {{0, 0}},
         [=](auto& line) { EXPECT_EQ(tileOf(line), lineTexture); },
         withTextures},
        {fmt::format("{}, {}", PEN, R"({"type": "BindTileTexToLineConfigSubTex"})"),
         {{0, 0}},
         [=](auto& line) { EXPECT_EQ(tileOf(line), lineSubTexture); },
         withTextures},
        {fmt::format("{}, {}", PEN, R"({"type": "BindTileTexToStartImage"})"),
         {{0, 0}},
         [=, this](auto& line) {
             EXPECT_EQ(tileOf(line), m_canvas->PageConfig->StartImageTexture());
             EXPECT_EQ(line.BasePoints[0].Material->GetTextureScale("_TileTex"), Vec2(1));
         }},
        {fmt::format("{}, {}", PEN, R"({"type": "RandomTileTexOffsetOnBegining"})"),
         {{0, 0}, {1, 0}},
         [=](auto& line) {
             EXPECT_THAT(tileOffsetOf(line).x, AllOf(Ge(0), Le(1)));
             EXPECT_THAT(tileOffsetOf(line).y, AllOf(Ge(0), Le(1)));
         },
         tileMovedOff(true)},
        {fmt::format("{}, {}", PEN, R"({"type": "RandomTileTexOffsetOnBegining"})"),
         {{0, 0}, {1, 0}},
         [=](auto& line) { EXPECT_EQ(tileOffsetOf(line), Vec2(-1)) << "only a line's first point changes it"; },
         tileMovedOff(false)},
        {.Nodes = OPAQUE_BRANCHES,
         .Base = {{0, 0}},
         .Check = [](auto& line) { EXPECT_FLOAT_EQ(line.BasePoints[0].PointColor.GetColor().a, 0.25f); },
         .StartFilter = "#ask"},
        {.Nodes = OPAQUE_BRANCHES,
         .Base = {{0, 0}},
         .Check =
             [](auto& line) {
                 EXPECT_FLOAT_EQ(line.BasePoints[0].PointColor.GetColor().a, 0.75f);
                 // The colour is set on the canvas that the cases share, so it is put back to the
                 // clear one that the cases before this rely on.
                 line.Canvas.DefaultBGColor = Color::Clear();
             },
         .Adjust = [](auto& line) { line.Canvas.DefaultBGColor = Color::White(); },
         .StartFilter = "#ask"},
    };
    int number = 0;
    for (const FilterCase& each : cases) {
        // A name of its own for each case, so that Load cannot answer with the brush of an earlier
        // one.
        const std::string name = fmt::format("Brushes/Case{}", ++number);
        // Ends with a comma because "Filters" follows it in the object; without a start filter the
        // whole entry is left out.
        const std::string start = each.StartFilter ? fmt::format(R"("StartFilter": "{}", )", each.StartFilter) : "";
        WriteAsset(name + ".json",
                   fmt::format(R"({{"type": "Brush", "BaseSize": [20, 20], {}"Filters": [{}]}})", start, each.Nodes));
        m_input->LineConfig->Brush = Resources::Load<Brush>(name);
        // A new context per case, so no points carry over. It is made after the brush is set on
        // the LineConfig it is given.
        BrushContext line(*m_canvas, *m_input->LineConfig, *m_input);
        for (const Vec2 point : each.Base) {
            // This order matters: Adjust finds the new point as BasePoints.back(), and the filters
            // then run over it together with what earlier passes left.
            line.AddPoint(point);
            each.Adjust(line);
            line.ApplyFilters(false);
        }
        // Adds the node list to failures raised inside Check, which would otherwise not tell which
        // case they belong to.
        SCOPED_TRACE(each.Nodes);
        each.Check(line);
    }
}

/// A page that keeps the last strokes, with an undo button.
class KitWithHistory : public Kit {
protected:
    KitWithHistory()
        : Kit(R"("CanvasController": {"IsRecordUndo": true},
                "children": [{"name": "Undo", "Button": {}, "UndoActiveButtonController": {"Canvas": ".."}}],)",
              R"(, "ScreenCameraController": {"_automakeSnapshotOnLineEnd": true})") {
        m_undo = m_canvas->Owner().Find("Undo")->GetComponent<Selectable>();
    }

    /// Across the page at a height, and its snapshot.
    void Line(float y) {
        Stroke({{-100, y}, {100, y}});
        // The frames after the release give the history time to take its snapshot before the next
        // stroke or undo.
        Step(2);
    }
    std::string Painted() const {
        std::string lines;
        // The same heights that Line is called with, top first, so "##." means that the strokes at
        // 100 and 0 are there and the one at -100 is not.
        for (const int y : {100, 0, -100}) {
            lines += AlphaAt({0, y}) > 0.9f ? '#' : '.';
        }
        return lines;
    }
    bool CanUndo() {
        // The button follows the history as frames pass, so one is taken before asking. Calling
        // this therefore moves time on.
        Step();
        return m_undo->IsInteractable();
    }

    Ref<Selectable> m_undo;
};

TEST_F(KitWithHistory, UndoAndRedoStepThroughTheLastStrokesOnly) {
    EXPECT_FALSE(CanUndo());
    // Room for two steps back, one fewer than the strokes that follow.
    m_canvas->UndoManager->Reinit(2);
    Line(100);
    Line(0);
    Line(-100);
    EXPECT_EQ(Painted(), "###");
    EXPECT_TRUE(CanUndo());

    m_canvas->Undo();
    EXPECT_EQ(Painted(), "##.");
    m_canvas->Undo();
    // The third undo finds nothing left: two steps have taken away -100 and 0, and the stroke at
    // 100 can no longer be undone.
    m_canvas->Undo();
    EXPECT_EQ(Painted(), "#..");
    EXPECT_FALSE(CanUndo());

    m_canvas->Redo();
    EXPECT_EQ(Painted(), "##.");
    // A new stroke after an undo drops what could be redone. The Redo below then does nothing, and
    // the Undo takes away this stroke, which leaves "##.".
    Line(-100);
    EXPECT_FALSE(m_canvas->UndoManager->HasRedo());
    m_canvas->Redo();
    m_canvas->Undo();
    EXPECT_EQ(Painted(), "##.");
}

TEST_F(Kit, WithoutRecordingNothingCanBeUndone) {
    Stroke({{-100, 0}, {100, 0}});
    Step(2);
    EXPECT_FALSE(m_canvas->UndoManager->HasUndo());
    // With an empty history this must leave the paint alone.
    m_canvas->Undo();
    EXPECT_GT(AlphaAt({0, 0}), 0.9f);
}

/// A colouring page whose outline is made in place of being loaded, and which has no region map.
class MadeColoringPage : public ColoringPageConfig {
public:
    MadeColoringPage() {
        OutlinePath = "Outline";
        UniqueId = "Colouring";
        InitTransparentTex2D(200, 100);
    }

    // Mutable because LoadPicture is const. It counts requests for any path, including those
    // answered with null.
    mutable int Loads = 0;

private:
    std::shared_ptr<Texture2D> LoadPicture(const std::string& path) const override {
        ++Loads;
        auto picture = std::make_shared<Texture2D>(200, 100);
        // Opaque, and a grey that differs from the pen's black, so a screen pixel tells whether
        // outline or paint is on top.
        picture->Fill({20, 20, 20, 255});
        return path == OutlinePath ? picture : nullptr;
    }
};

TEST_F(Kit, AColouringPageShowsItsOutlineOverThePaintUntilAPlainPageComes) {
    // The check reads the captured screen, so the view has to be fully visible.
    Views().PuzzleView().SetAlpha(1);
    const auto coloring = std::make_shared<MadeColoringPage>();
    m_canvas->SetActivePageConfig(coloring);
    Step();
    EXPECT_EQ(Vec2(m_canvas->Width, m_canvas->Height), Vec2(200, 100));
    EXPECT_TRUE(m_canvas->hasOutline);
    ASSERT_TRUE(m_canvas->OutlineLayerController);
    // Kept across the page changes below, which are expected to switch this object off and on
    // again and not to replace it.
    const SceneObject& outline = m_canvas->OutlineLayerController->Owner();
    EXPECT_TRUE(outline.IsActive());
    EXPECT_EQ(outline.GetComponent<RawImage>()->GetTexture(), m_canvas->OutlineTexture);
    EXPECT_EQ(outline.GetTransform().Size(), m_canvas->BackLayerController->GetTransform().Size());
    // The smaller z is the one in front, as the pixel check below confirms.
    EXPECT_LT(outline.GetTransform().Position().z, m_canvas->BackLayerController->GetTransform().Position().z);
    Stroke({{-50, 0}, {50, 0}});
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(MiddleOfScreen(), (Color32{20, 20, 20, 255})) << "the outline lies over the paint";
    coloring->OutlineTexture();
    EXPECT_EQ(coloring->Loads, 1) << "pictures are loaded once";

    m_canvas->SetActivePageConfig(BlankPageConfig::Create("Plain", PAGE_SIZE));
    Step();
    EXPECT_FALSE(m_canvas->hasOutline);
    EXPECT_FALSE(outline.IsActive());
    EXPECT_NE(MiddleOfScreen(), (Color32{20, 20, 20, 255}));
    m_canvas->SetActivePageConfig(coloring);
    EXPECT_TRUE(outline.IsActive());
}

TEST_F(Kit, AStrokeCostsItsLengthNotThePageNorWhatIsOnIt) {
    const std::vector<Vec2> stroke{{-60, 0}, {0, 0}, {60, 0}};
    const std::int64_t onSmallPage = DrawnBy(stroke);
    EXPECT_GT(onSmallPage, 0);
    // A stroke of 120 by about 20 covers far less than a quarter of the page, 30000 pixels;
    // redrawing the whole page would take 120000.
    EXPECT_LT(onSmallPage, PAGE_SIZE.x * PAGE_SIZE.y / 4);
    // Twice the length should cost about twice as much. The margin leaves room for the ends, which
    // do not grow with the length.
    EXPECT_NEAR(DrawnBy({{-120, 50}, {0, 50}, {120, 50}}), 2 * onSmallPage, onSmallPage / 3);

    // 1600 by 1200, sixteen times the area, yet the same stroke must cost the same within a tenth.
    m_canvas->SetActivePageConfig(BlankPageConfig::Create("Large", PAGE_SIZE * 4));
    Step();
    EXPECT_NEAR(DrawnBy(stroke), onSmallPage, onSmallPage / 10);
    // Long strokes fill the page away from the middle, to show that paint already there adds
    // nothing to the cost of the next stroke.
    for (const float y : {-300.f, -200.f, 200.f, 300.f}) {
        Stroke({{-700, y}, {0, y}, {700, y}});
    }
    Step();
    EXPECT_NEAR(DrawnBy(stroke), onSmallPage, onSmallPage / 10);
}

TEST_F(KitWithHistory, CopiesThePageOnlyOnceAStrokeIsMade) {
    const SnapshotPool& snapshots = *m_canvas->Owner().GetComponent<SnapshotPool>();
    Step(3);
    // Frames without a stroke must not copy the page, even with recording on.
    EXPECT_EQ(snapshots.Count(), 0);

    Stroke({{-100, 0}, {100, 0}});
    Step(2);
    EXPECT_EQ(snapshots.Count(), 2) << "the page before and after the stroke";
    // Undo and redo must work from those two copies, which shows that the one from before the
    // stroke holds the empty page.
    m_canvas->Undo();
    EXPECT_EQ(AlphaAt({0, 0}), 0);
    m_canvas->Redo();
    EXPECT_GT(AlphaAt({0, 0}), 0.9f);
}

}  // namespace

}  // namespace Marlo
