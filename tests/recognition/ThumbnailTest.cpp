/*
 * Tests recognition by thumbnails, 16 by 16 grey values compared pixel by pixel, beside the letter
 * model's machines. Pictures are built from chosen thumbnails, so that distances are known in
 * advance, and are then given to the searches, the matcher and the trainer. A recognizer looks at
 * the caller's list of candidates, and changes to that list show in its next search.
 */
#include "engine/render/Texture2D.h"
#include "recognition/thumbnails/Matcher.h"
#include "recognition/thumbnails/Trainer.h"
#include "services/files/BinaryAssetFileSystem.h"
#include "support/EngineTest.h"

namespace ImageRecognition {
namespace {

using namespace Engine;
using namespace ExtensionMethods;
using ThumbnailTest = EngineTest;

/// A white thumbnail whose first pixels are black.
GrayValue WithBlackPixels(int count) {
    GrayValue gray{std::vector<std::uint8_t>(256, 255)};
    std::fill_n(gray.Values.begin(), count, 0);
    return gray;
}

/// A picture that has exactly this thumbnail. It is drawn large, and shifted so that each sample falls inside a square.
std::shared_ptr<Texture2D> PictureOf(const GrayValue& gray) {
    Picture picture(62, 62);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // A square is 62 / 16 = 3.875 pixels wide. The shift of 2 puts x = 2 to 5 in column 1.
            // At x = 60 and 61 the division gives 16, and the remainder brings it back to column
            // 0; without it the last rows would read past the 256 values.
            const std::uint8_t level = gray.Values[(x + 2) * 16 / 62 % 16 + 16 * ((y + 2) * 16 / 62 % 16)];
            picture.At(x, y) = {level, level, level, 255};
        }
    }
    return std::make_shared<Texture2D>(std::move(picture));
}

TEST_F(ThumbnailTest, DistancesCountPixelsThatDifferByMoreThanTheThreshold) {
    using Grays = std::vector<std::uint8_t>;
    // A difference of 3 is still equal and one of 4 is not. The distance is a percentage of the
    // pixels.
    EXPECT_EQ(GetDistance(Grays(256, 10), Grays(256, 13)), 0);
    EXPECT_EQ(GetDistance(Grays(256, 14), Grays(256, 10)), 100);

    const Texture2D bare(40, 40);
    const auto quarterBlack = PictureOf(WithBlackPixels(64));
    EXPECT_EQ(GetDistance(bare, *quarterBlack), 25);
    EXPECT_EQ(BhattacharyyaDifference(bare, bare), 0);
    // The bare picture has all its pixels in the white bin and the other has 0.75 of them there,
    // so the overlap is sqrt(0.75).
    EXPECT_NEAR(BhattacharyyaDifference(bare, *quarterBlack), std::sqrt(1 - std::sqrt(0.75)), 1e-6);
    // The two samples differ by 0 and by 128 of 256 pixels; the mean is 0.25, a fraction here and
    // not a percentage.
    EXPECT_EQ((Candidate{"A", {WithBlackPixels(0), WithBlackPixels(128)}}.AverageDiffPercentage(bare)), 0.25f);
    EXPECT_GT(
        PathGrayscaleTupleComparer().Compare({"a", GetGrayScaleValues(bare)}, {"b", GetGrayScaleValues(*quarterBlack)}),
        0);
}

TEST_F(ThumbnailTest, TheNearestSearchKeepsTheEarlierOfATieAndTheVoteTheLater) {
    const Texture2D bare(40, 40);
    std::vector<Candidate> candidates{{"early", {WithBlackPixels(10)}}, {"late", {WithBlackPixels(10)}}, {"none", {}}};
    const Recognizer recognizer(candidates);
    EXPECT_EQ(recognizer.FindSymbolFromNN(bare), "early");
    EXPECT_EQ(recognizer.FindSymbolFromKNNPro(bare), "late");

    // The recognizer sees this change without being built again. The second sample gives "early"
    // two votes against one.
    candidates[0].Grays.push_back(WithBlackPixels(30));
    EXPECT_EQ(recognizer.FindSymbolFromKNNPro(bare), "early");

    // 64 of 256 pixels make a distance of 25, too far for either call to name the symbol.
    candidates = {{"far", {WithBlackPixels(64)}}};
    EXPECT_EQ(recognizer.FindSymbolFromNN(bare), "");
    EXPECT_EQ(recognizer.FindSymbolFromKNNPro(bare, 25), "");

    // Two candidates may have equal thumbnails, as above, but not the same symbol.
    candidates.push_back(candidates[0]);
    EXPECT_THROW(recognizer.FindSymbolFromKNNPro(bare), std::invalid_argument);
}

TEST_F(ThumbnailTest, TheMatcherKnowsTheShippedThumbnails) {
    Marlo::Puzzles::Matcher matcher;
    EXPECT_EQ(matcher.Threshold, 3);
    matcher.K = 5;
    for (const Candidate& candidate : Resources::Load<TrainedModal>("TrainedModal")->Candidates) {
        matcher.SetTester(PictureOf(candidate.Grays.at(0)));
        EXPECT_EQ(matcher.Match(), candidate.Symbol);
    }
}

TEST_F(ThumbnailTest, TheTrainerAddsWhatItRecognisesAndSavesBesideTheLetterModel) {
    Trainer trainer(std::make_shared<TrainedModel>());
    trainer.AddToTrainedBucket(*PictureOf(WithBlackPixels(0)), "blank");
    // 20 black pixels are 8 percent away from the blank sample, near enough to be added to it. 200
    // are 78 percent away and are left out, so the bucket grows from 1 to 2.
    trainer.Train(std::vector{PictureOf(WithBlackPixels(20)), PictureOf(WithBlackPixels(200))});
    EXPECT_EQ(trainer.GetBucketSize("blank"), 2);

    const auto graph = Marlo::Utilities::BinaryAssetFileSystem::ReadGraph(Files::DataFolder() / Trainer::SAVE_FILE);
    const auto& set = graph.GetInstance(graph.Root, "ImageRecognition.TrainedModel");
    const auto& blank = graph.GetInstance(graph.GetList(set["Candidates"], "ImageRecognition.Candidate")[0],
                                          "ImageRecognition.Candidate");
    const auto& added =
        graph.GetInstance(graph.GetList(blank["Grays"], "ImageRecognition.GrayValue")[1], "ImageRecognition.GrayValue");
    EXPECT_EQ(graph.Get<std::vector<std::uint8_t>>(added["Values"]), WithBlackPixels(20).Values);
    // The trainer's file must not land on the letter model's unpacked one in the same folder.
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() / "TrainedModel.bat"));
}

}  // namespace
}  // namespace ImageRecognition
