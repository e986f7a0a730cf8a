/*
 * Checks the pixels and the placement of pictures baked from SVG: maps, sheets of parts and the
 * faces of a room. Most tests bake a small drawing, load the resulting PNG files and then build
 * scene objects with a SheetPlacement to see where the parts land. Drawings measure y downwards
 * from the top left corner, while the placed objects measure it upwards from the middle of the
 * page, and the expected numbers come from that conversion.
 */
#include <set>

#include "BakeTest.h"
#include "engine/canvas/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

namespace Bake {
namespace {

using namespace Engine;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Pictures = BakeTest;

TEST_F(Pictures, AMapHoldsOnlyTheColoursThatWereDrawn) {
    // The radius of 21.3 makes the circle's edge cut through pixels, where ordinary smoothing
    // would leave greys between 0x10 and 0x40.
    WriteSource("Map.svg", R"(<svg viewBox="0 0 64 64" data-look="map">
        <rect width="64" height="64" fill="#101010"/><circle cx="30" cy="30" r="21.3" fill="#404040"/></svg>)");
    ASSERT_THAT(RunBake().errors, IsEmpty());
    // A set sorts and drops repeats, so the check below sees each grey once, in rising order.
    std::set<int> greys;
    for (const Color32 pixel : Picture::Load(m_folders.assets / "Map.png").Pixels) {
        greys.insert(pixel.r);
    }
    EXPECT_THAT(greys, testing::ElementsAre(0x10, 0x40));
}

TEST_F(Pictures, ASheetsPartsGoBackWhereTheyWereDrawn) {
    WriteSource("Desk.sheet.svg", R"(<svg viewBox="0 0 200 100" data-look="clean">
        <rect id="Box" data-box="120 10 40 20" class="red" x="120" y="10" width="40" height="20"/>
        <rect id="Lid" class="blue" opacity="0.5" x="-40" y="60" width="20" height="20"/></svg>)");
    ASSERT_THAT(RunBake().errors, IsEmpty());
    // The part is 20 wide and gets 3 clear pixels on each side, so (13, 13) is its middle. Half
    // opacity of 255 is about 128.
    EXPECT_NEAR(Picture::Load(m_folders.assets / "Desk/Lid.png").At(13, 13).a, 128, 2) << "off the page";

    const SceneObject& desk = Make(R"({"SheetPlacement": {"sheet": "Desk"}, "children": [
        {"name": "Box", "pivot": [0, 0], "Image": {}, "children": [{"name": "Lid", "active": false, "Image": {}}]}]})");
    // Pivot (0, 0) is the lower left corner. It was drawn at x 120 and y 30 on a page whose middle
    // is (100, 50), which gives 120 - 100 = 20 and 50 - 30 = 20.
    EXPECT_EQ(desk.Find("Box")->GetTransform().Position(), Vec3(20, 20, 0));
    // The size is that of data-box, without the clear margin that a part lacking the attribute
    // gets.
    EXPECT_EQ(desk.Find("Box")->GetTransform().Size(), Vec2(40, 20));
    // The square's middle was drawn at (-30, 70), hence -30 - 100 = -130 and 50 - 70 = -20. Being
    // inactive and a child of Box must not shift it.
    EXPECT_EQ(desk.Find("Box/Lid")->GetTransform().Position(), Vec3(-130, -20, 0));
    EXPECT_EQ(desk.Find("Box/Lid")->GetComponent<Image>()->GetSprite()->ResourcePath(), "Desk/Lid");
}

// The shapes' geometry counts what a clip hides and leaves out what a filter spreads; the pixels do neither.
TEST_F(Pictures, APartIsCroppedToThePixelsThatItDraws) {
    WriteSource("Bits.sheet.svg", R"svg(<svg viewBox="0 0 400 200" data-look="clean">
        <defs>
          <clipPath id="left-half"><rect x="100" y="0" width="50" height="200"/></clipPath>
          <filter id="soft" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="8"/></filter>
        </defs>
        <g id="Bitten" clip-path="url(#left-half)"><rect class="red" x="100" y="50" width="100" height="20"/></g>
        <rect id="Halo" class="blue" filter="url(#soft)" x="250" y="80" width="40" height="40"/></svg>)svg");
    WriteSource("Blank.sheet.svg",
                R"(<svg viewBox="0 0 100 100"><rect id="Clear" class="red" opacity="0" width="9" height="9"/></svg>)");
    const BakeReport report = RunBake();
    // Each also holds for an empty list, so Not(IsEmpty()) is needed to prove that the blank part
    // was reported. The prefix shows that the other sheet raised no error.
    EXPECT_THAT(report.errors,
                testing::AllOf(Not(IsEmpty()), Each(StartsWith("Blank.sheet.svg: #Clear: a part draws nothing"))));

    const SceneObject& bits = Make(R"({"SheetPlacement": {"sheet": "Bits"}, "children": [
        {"name": "Bitten", "Image": {}}, {"name": "Halo", "Image": {}}]})");
    const Transform& bitten = bits.Find("Bitten")->GetTransform();
    // The clip leaves 50 by 20 of the rectangle, and 3 pixels on each side make 56 by 26.
    EXPECT_EQ(bitten.Size(), Vec2(56, 26));
    // The visible half has its middle at (125, 60) on a page with its middle at (200, 100). The
    // unclipped rectangle would have been placed at x -50.
    EXPECT_EQ(bitten.Position(), Vec3(-75, 40, 0));

    const Transform& halo = bits.Find("Halo")->GetTransform();
    // The drawn square is only 40 wide; the rest is the blur's spread.
    EXPECT_GT(halo.Size().x, 80);
    EXPECT_LT(glm::distance(halo.Position(), Vec3(70, 0, 0)), 1);
    const Picture picture = Picture::Load(m_folders.assets / "Bits/Halo.png");
    EXPECT_EQ(picture.At(0, picture.Height / 2).a, 0) << "room for the wobble";
    // Column 4 lies just inside the 3 clear columns, where the blur is still very weak. Cropping
    // at a higher alpha would lose it.
    EXPECT_GT(picture.At(4, picture.Height / 2).a, 0) << "the blur's faint edge is kept";
}

TEST_F(Pictures, ARoomsFacesMeetAndItsPropsStandWhereTheyWereDrawn) {
    // The floor and the ceiling are red towards the front right corner, and blue elsewhere.
    WriteSource("Cell.room.svg",
                R"(<svg viewBox="0 0 4096 1024" data-floor="700" data-ceiling="300" data-lights="Day Night">
        <defs>
          <rect id="all" class="blue" x="-512" y="-512" width="1024" height="1024"/>
          <g id="floor"><use href="#all"/><rect class="red" y="-512" width="512" height="512"/></g>
          <g id="ceiling"><use href="#all"/><rect class="red" width="512" height="512"/></g>
        </defs>
        <rect id="Lamp" data-only="Night" class="green" x="1611" y="437" width="50" height="50"/></svg>)");
    ASSERT_THAT(RunBake().errors, IsEmpty());
    const auto isRed = [&](const char* face, int x, int yUp) {
        const Color32 pixel = Picture::Load(m_folders.assets / "CellDay" / fmt::format("{}.png", face)).At(x, yUp);
        return pixel.r > pixel.b;
    };
    // Counted from the bottom, row 5 of a wall is below the floor line at 700 and row 1018 is
    // above the ceiling line at 300. Both surfaces are thus tested close to the edge that the wall
    // shares with them.
    for (const int edge : {5, 1018}) {
        // The red corner touches the right half of the front wall and the left half of the right
        // wall.
        EXPECT_TRUE(isRed("front", 800, edge) && isRed("right", 200, edge));
        EXPECT_FALSE(isRed("front", 200, edge) || isRed("right", 800, edge) || isRed("back", 200, edge));
    }
    // The floor's picture meets the front wall along its top edge and the ceiling's along its
    // bottom edge, so the red quarter appears at opposite heights.
    EXPECT_TRUE(isRed("down", 800, 1018) && isRed("up", 800, 5));
    EXPECT_FALSE(isRed("down", 800, 5) || isRed("up", 800, 1018));
    // Each name in data-lights gets its own set of files, and data-only keeps the lamp out of the
    // Day set.
    EXPECT_FALSE(std::filesystem::exists(m_folders.assets / "CellDay/Lamp.png"));

    const SceneObject& lamp =
        Make(R"({"SheetPlacement": {"sheet": "CellNight"}, "children": [{"name": "Lamp", "SpriteRenderer": {}}]})")
            .Child(0);
    // The lamp's middle is at (1636, 462), which is 100 right of and 50 above the middle of the
    // second 1024 wide face. At 10.24 / 512 = 0.02 units a pixel that is 2 along the right wall,
    // towards negative z, and 1 up.
    EXPECT_LT(glm::distance(lamp.GetTransform().Position(), Vec3(10.24f, 1, -2)), 0.01f);
    EXPECT_LT(glm::distance(lamp.GetTransform().Forward(), RIGHT), 0.01f);
    EXPECT_NEAR(lamp.GetComponent<SpriteRenderer>()->GetSprite()->Bounds().Size().x, lamp.GetTransform().Size().x,
                0.01f);
}

}  // namespace
}  // namespace Bake
