#include "engine/assets/ContentCheck.h"
#include "engine/render/Texture2D.h"
#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/judging/RepairPaintSamplerCache.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "services/save/PigmentColor.h"
#include "support/EngineTest.h"

namespace Marlo {

namespace {

using Judging = EngineTest;

TEST_F(Judging, ARecordThatIsShortOrFinishedIsIgnored) {
    std::vector<RepairPaintingSetting> regions(3);
    EXPECT_FALSE(PaintingResults::Restore({{1, 0}}, regions));
    EXPECT_FALSE(PaintingResults::Restore({{1, 1, 1, 0}}, regions));
    EXPECT_FALSE(regions[0].IsComplete);
    EXPECT_TRUE(PaintingResults::Restore({{1, 0, 1}}, regions));
    EXPECT_EQ(PaintingResults::Record(regions).PreRenderCompleteness, (std::vector{1, 0, 1}));
}

TEST_F(Judging, NodesKeepThePigmentThatLastChangedThem) {
    RepairPaintingSetting region;
    const RepairPaintSamplerCache cache{{{0, static_cast<int>(PigmentColor::Red), {0, 1}}}, 4, {2}};
    RepairPaintSampler sampler(2, 1, cache, {&region});
    Texture2D page(2, 2);

    page.Fill({0, 0, 255, 255});
    sampler.UpdatePaintedSliced(0, 1, page, PigmentColor::Blue);
    sampler.UpdatePaintedSliced(0, 1, page, PigmentColor::Red);
    EXPECT_EQ(sampler.GetResult().WrongColorRate, 1);
    EXPECT_EQ(sampler.GetResult().BestRegion, -1);

    page.Fill({255, 0, 0, 255});
    sampler.UpdatePaintedSliced(0, 1, page, PigmentColor::Red);
    EXPECT_EQ(sampler.GetResult().CorrectRate, 1);
    EXPECT_EQ(sampler.GetResult().IncorrectRate, 0.5f);

    region.IsComplete = true;
    EXPECT_EQ(sampler.GetResult().IncorrectRate, 1);
}

TEST_F(Judging, ACacheThatDoesNotFitIsRefused) {
    EXPECT_ANY_THROW(RepairPaintSampler(2, 1, {{}, 6, {}}, {}));
    EXPECT_ANY_THROW(RepairPaintSampler(200, 1, {{}, 40000, {}}, {}));
}

TEST_F(Judging, TheContentCheckRefusesRegionSamplesOfAnotherShapeThanTheirPainting) {
    EXPECT_THAT(ContentCheck::Run(), testing::IsEmpty());
    const auto paintings = Resources::Load<Puzzles::PuzzlePaintSettings>("Settings/PuzzlePaintSettings");
    std::ranges::find(paintings->PaintingTextures, "MainPaint", &Puzzles::PaintSetting::Key)->Size = {1120, 630};
    EXPECT_THAT(ContentCheck::Run(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("Puzzles/MainPaint.template.json: "),
                                                    testing::HasSubstr("hold 1850 samples"),
                                                    testing::HasSubstr("are judged on 1400"))));
}

}  // namespace

}  // namespace Marlo
