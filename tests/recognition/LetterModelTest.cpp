/*
 * Runs the trained letter model through its whole life: a packed asset is unpacked into the data
 * folder, parsed into an object graph, checked, and published as the current model, whose machines
 * then judge descriptors. Most tests build a tiny model, ship it over the asset and load it; the
 * first two begin with the model already among the assets. The loader's state is shared by
 * successive loads in a test, so the order of shipping, reading ahead and loading matters.
 * CreateSVM has to run before a model can predict.
 */
#include "engine/core/Background.h"
#include "engine/system/Gzip.h"
#include "letter-page/Page.h"
#include "recognition/HOGDescriptor.h"
#include "recognition/TrainedModelLoader.h"
#include "services/files/BinaryAssetFileSystem.h"
#include "support/EngineTest.h"

namespace ImageRecognition {
namespace {

using namespace Engine;
using namespace Marlo::Utilities;
using Letters::Drawing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using TrainedModelLoader::CurrentModel;

// One machine, "Q", with one support vector of 0.25s, a weight of 2 and a threshold of -0.5. The
// defaults make a valid model; another vector length, or a count of weights other than one, makes
// a damaged one.
SVMTrainedModelBinary SmallModel(std::size_t vectorLength = HOGDescriptor::LENGTH, std::vector<double> weights = {2}) {
    SVMTrainedModelBinary model;
    model.TrainedData.push_back({"Q", {}, std::move(weights), -0.5, {}});
    model.TrainedData.back().SetSupportVectors({std::vector<double>(vectorLength, 0.25)});
    return model;
}

/// The first stored object whose class name starts like this, or is this.
ObjectGraph::Instance& InstanceIn(ObjectGraph& graph, std::string_view className, bool isWhole = false) {
    // The result refers into the graph, so changes made through it are what gets shipped. Callers
    // hold it while they add nodes, so adding must not move the nodes already stored. The
    // whole-name search is needed where one class name begins another, as TrainedData does
    // TrainedData+SupportVector.
    for (auto& [id, node] : graph.Nodes) {
        auto* instance = std::get_if<ObjectGraph::Instance>(&node);
        if (instance && (isWhole ? instance->ClassName == className : instance->ClassName.starts_with(className))) {
            return *instance;
        }
    }
    throw std::logic_error("no such class");
}

/// Letters 100 high, side by side, scaled to `height` pixels of the page.
Drawing InARow(const std::vector<Drawing>& letters, float height) {
    // Each letter is a copy, so the caller's drawings stay as they are. The shift of 95 is made
    // before the scaling and so grows with the height: a letter 76 wide leaves a gap of 19 units,
    // which is 47.5 pixels at a height of 250.
    Drawing row;
    float left = 0;
    for (Drawing letter : letters) {
        Letters::Transform(letter, [&](Vec2 point) { return (point + Vec2(left, 0)) * height / 100.f; });
        row.insert(row.end(), letter.begin(), letter.end());
        left += 95;
    }
    return row;
}

class LetterModelTest : public EngineTest {
protected:
    /// Runs the loader to its end, and says whether it called back.
    bool Load() {
        // The end of the routine alone does not mean success, because a load without a usable file
        // ends quietly too; only the callback tells them apart. An exception from a step passes
        // through to the test, which the damaged models rely on.
        bool calledBack = false;
        Routine load = TrainedModelLoader::LoadModel([&] { calledBack = true; });
        while (load.Step()) {
            EXPECT_TRUE(RunUntil([&] { return load.CurrentWait().IsOver(false); }, 6000));
        }
        return calledBack;
    }

    // Replaces only the packed asset. A file unpacked by an earlier load stays in the data folder,
    // so the next load has to notice that it is out of date.
    void Ship(const ObjectGraph& graph) { WriteAsset("TrainedModel.bat.gzip", Gzip::Compress(Nrbf::Write(graph))); }
};

// The model judges the whole picture as one symbol. "AC" and "ACK" are symbols of their own, while
// K beside A is unknown although both letters are known alone.
TEST_F(LetterModelTest, TheShippedModelReadsPlainWritingOfAnySize) {
    const Drawing a{{{0, 0}, {38, 100}, {76, 0}}, {{14, 38}, {62, 38}}};
    const Drawing smallA{
        {{70, 85}, {42, 100}, {12, 82}, {0, 45}, {12, 10}, {40, 3}, {68, 35}, {72, 95}, {74, 20}, {92, 0}}};
    const Drawing c{{{72, 85}, {50, 100}, {25, 96}, {6, 75}, {0, 50}, {6, 25}, {25, 4}, {50, 0}, {72, 15}}};
    const Drawing k{{{0, 100}, {0, 0}}, {{60, 100}, {0, 48}, {64, 0}}};
    const Drawing t{{{0, 100}, {76, 100}}, {{38, 100}, {38, 0}}};
    const Drawing n{{{0, 0}, {0, 100}, {70, 0}, {70, 100}}};
    const Drawing dot{{{0, 0}}};
    const Drawing dash{{{0, 0}, {100, 10}}};
    const std::vector<std::pair<std::vector<Drawing>, std::string>> cases{
        {{a}, "A"},        {{smallA}, "_A"},   {{c}, "C"},         {{k}, "K"},
        {{a, c}, "AC"},    {{a, c, k}, "ACK"}, {{t}, "Unknow"},    {{n}, "Unknow"},
        {{dot}, "Unknow"}, {{dash}, "Unknow"}, {{k, a}, "Unknow"}, {{c, a, t}, "Unknow"}};

    ASSERT_TRUE(Load());
    EXPECT_LE(std::filesystem::file_size(Files::DataFolder() / "TrainedModel.bat"), 20'000'000u);
    const auto model = CurrentModel();
    model->CreateSVM();
    for (const float height : {140, 250, 400}) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto attempt = Letters::WriteOnPage(InARow(cases[i].first, height));
            EXPECT_EQ(model->Predict(LetterReading::Of(*attempt).Description), cases[i].second)
                << i << " at " << height;
        }
    }
    // An empty page has a descriptor of zeros, which must stay below the cut of every machine.
    EXPECT_EQ(model->Predict(std::vector<double>(HOGDescriptor::LENGTH)), "Unknow") << "a blank page";
}

// Reading ahead may change neither the number of frames a load takes nor a single output. The
// plain load comes first and serves as the measure for both.
TEST_F(LetterModelTest, AModelReadAheadIsTakenByTheLoadWhichEndsInTheSameFrameAndJudgesAlike) {
    const Path unpacked = Files::DataFolder() / "TrainedModel.bat";
    const auto loadFrames = [this] {
        const std::int64_t start = Time::Frame();
        EXPECT_TRUE(Load());
        return Time::Frame() - start;
    };
    const std::int64_t plainFrames = loadFrames();
    const auto plain = CurrentModel();
    const auto& plainMachines = plain->CreateSVM();

    TrainedModelLoader::ReadAhead();
    // The worker has to be done before the unpacked file is taken away, or it could write the file
    // again afterwards.
    ASSERT_TRUE(Background::AwaitQuiet(std::chrono::seconds(60)));
    // The load's frame could not write the model now; the worker did, before.
    std::filesystem::remove(unpacked);
    // A folder with something in it cannot be replaced by a file, so a load that still tried to
    // unpack would log "Cannot unpack".
    std::filesystem::create_directories(unpacked / "in the way");
    EXPECT_EQ(loadFrames(), plainFrames);
    EXPECT_THAT(LogLines(), testing::Not(Contains(HasSubstr("Cannot unpack"))));
    const auto ahead = CurrentModel();
    // A different object proves that the load published a new model, and that the comparison below
    // is not of a model with itself.
    ASSERT_NE(ahead, plain);
    const auto& aheadMachines = ahead->CreateSVM();
    ASSERT_EQ(aheadMachines.size(), plainMachines.size());
    const Drawing a{{{0, 0}, {38, 100}, {76, 0}}, {{14, 38}, {62, 38}}};
    const Drawing k{{{0, 100}, {0, 0}}, {{60, 100}, {0, 48}, {64, 0}}};
    for (const std::vector<Drawing>& letters : std::vector<std::vector<Drawing>>{{a}, {k}, {k, a}}) {
        const auto description = LetterReading::Of(*Letters::WriteOnPage(InARow(letters, 250))).Description;
        for (std::size_t i = 0; i < plainMachines.size(); ++i) {
            EXPECT_EQ(aheadMachines[i].Symbol, plainMachines[i].Symbol);
            // The outputs are compared exactly. Sums of doubles depend on their order, so both
            // ways of reading must keep the support vectors in the same order.
            EXPECT_EQ(aheadMachines[i].Machine.Compute(description), plainMachines[i].Machine.Compute(description));
        }
    }

    // A model shipped after the worker read the last one is the one that the load takes.
    std::filesystem::remove_all(unpacked);
    TrainedModelLoader::ReadAhead();
    // Waiting here makes sure that the worker has read the old asset before the new one is
    // shipped, so that what it holds is really out of date.
    ASSERT_TRUE(Background::AwaitQuiet(std::chrono::seconds(60)));
    Ship(SmallModel().ToGraph());
    ASSERT_TRUE(Load());
    EXPECT_EQ(CurrentModel()->TrainedData.at(0).Symbol, "Q");
}

// A load publishes a new model and leaves the old one alone. Whoever holds the first pointer can
// go on using it, and the machines that belong to it, after the current model has changed.
TEST_F(LetterModelTest, ASecondLoadLeavesTheFirstModelWorking) {
    EXPECT_EQ(CurrentModel(), nullptr);
    Ship(SmallModel().ToGraph());
    ASSERT_TRUE(Load());
    const auto first = CurrentModel();
    const auto& machines = first->CreateSVM();

    // A model without records is valid: it loads and calls back, and differs from a damaged one,
    // which throws.
    Ship(SVMTrainedModelBinary().ToGraph());
    ASSERT_TRUE(Load());
    EXPECT_TRUE(CurrentModel()->TrainedData.empty());
    std::vector<double> input(HOGDescriptor::LENGTH);
    // Only the last input is set, so the result also shows that the vector was read to its end.
    // The product is 0.25 * 12 = 3, the kernel squares it to 9, and 2 * 9 - 0.5 gives 17.5.
    input.back() = 12;
    EXPECT_EQ(machines.at(0).Machine.Compute(input), -0.5 + 2 * 3 * 3);
    EXPECT_EQ(first->Predict(input), "Q");
}

// The unpacked file is only a convenience. If it cannot be written, the load logs that and goes on
// with the bytes in memory; if it holds something else, it is replaced from the asset.
TEST_F(LetterModelTest, AModelThatCannotBeUnpackedIsReadFromMemory) {
    const Path unpacked = Files::DataFolder() / "TrainedModel.bat";
    Ship(SmallModel().ToGraph());
    std::filesystem::create_directories(unpacked / "in the way");
    ASSERT_TRUE(Load());
    EXPECT_EQ(CurrentModel()->TrainedData.at(0).Symbol, "Q");
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Cannot unpack")));

    // The folder has to go first, since a file cannot be written over it.
    std::filesystem::remove_all(unpacked);
    Files::Replace(unpacked, "damaged");
    ASSERT_TRUE(Load());
    EXPECT_EQ(CurrentModel()->TrainedData.size(), 1u);
    EXPECT_NE(Files::Read(unpacked), "damaged") << "unpacked again";
}

// The asset exists but is no gzip data. The load reports an error, does not call back, and still
// ends in the normal way with its closing log line. The current model is then empty, not null.
TEST_F(LetterModelTest, WithoutAModelFileThePuzzleIsNotStarted) {
    WriteAsset("TrainedModel.bat.gzip", "no gzip data");
    EXPECT_FALSE(Load());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gzip")));
    EXPECT_THAT(LogLines(), Contains(StartsWith("Trained model file not found:")));
    EXPECT_EQ(LogLines().back(), "Complete load trained model");
    EXPECT_TRUE(CurrentModel()->TrainedData.empty());
}

// Unlike a file that cannot be unpacked, a model that unpacks but breaks a rule throws out of the
// load. By then the current model must already be the empty one, so that nobody gets half a model.
// Each case changes one thing in a fresh copy of the small model's graph, apart from the graph
// with no root.
TEST_F(LetterModelTest, ADamagedModelEndsTheLoadAndLeavesTheEmptyModel) {
    const auto changed = [](const std::function<void(ObjectGraph&)>& change) {
        ObjectGraph graph = SmallModel().ToGraph();
        change(graph);
        return graph;
    };
    const std::map<std::string, ObjectGraph> graphs{
        {"short vector", SmallModel(8099).ToGraph()},
        {"spare weight", SmallModel(8100, {1, 2}).ToGraph()},
        {"no root", ObjectGraph()},
        {"other root", changed([](auto& graph) { graph.Root = graph.AddList("ImageRecognition.TrainedData", {}); })},
        {"foreign class", changed([](auto& graph) {
             // Nothing refers to this object. Its presence in the file is enough for the refusal.
             graph.Add(ObjectGraph::Instance{"System.Process", {}});
         })},
        {"list too long", changed([](auto& graph) { InstanceIn(graph, "System.Coll").Members[1].Content = 2; })},
        {"one record a great many times", changed([](ObjectGraph& graph) {
             const auto list = InstanceIn(graph, "ImageRecognition.SVM").Members[0].Content;
             // The file would hold one record and 5000 references to it. With a vector copied for
             // each, 5000 * 8100 doubles would take 324 MB.
             const std::vector records(5000, graph.GetList(list, "ImageRecognition.TrainedData")[0]);
             InstanceIn(graph, "ImageRecognition.SVM").Members[0].Content =
                 graph.AddList("ImageRecognition.TrainedData", records);
         })},
        // A few hundred bytes that would make far more than they hold, even with the vector shared.
        {"one record a great many times, with no vector", changed([](ObjectGraph& graph) {
             auto& record = InstanceIn(graph, "ImageRecognition.TrainedData", true);
             // The weights and the support vectors are both emptied, so their counts still agree
             // and only the repetition is left to refuse. A name of 250 letters copied 50,000
             // times makes 12.5 MB.
             record.Members[0].Content = graph.Add(std::string(250, 'Q'));
             record.Members[2].Content = graph.Add(std::vector<double>());
             record.Members[4].Content =
                 graph.Add(ObjectGraph::Array{"ImageRecognition.TrainedData+SupportVector", {}});
             const auto list = InstanceIn(graph, "ImageRecognition.SVM").Members[0].Content;
             const std::vector records(50'000, graph.GetList(list, "ImageRecognition.TrainedData")[0]);
             InstanceIn(graph, "ImageRecognition.SVM").Members[0].Content =
                 graph.AddList("ImageRecognition.TrainedData", records);
         })},
    };
    for (const auto& [name, graph] : graphs) {
        Ship(graph);
        EXPECT_THROW(Load(), SerializationError) << name;
        EXPECT_TRUE(CurrentModel()->TrainedData.empty()) << name;
    }
    // The log covers all the loads above, so not one of them may have reached the closing line.
    EXPECT_THAT(LogLines(), testing::Not(Contains("Complete load trained model")));
}

TEST_F(LetterModelTest, MachinesThatShareARowOfTheFileShareItWhenRead) {
    SVMTrainedModelBinary written = SmallModel();
    written.TrainedData.push_back({"K", {}, {1, 1}, 0.5, {}});
    written.TrainedData.back().SetSupportVectors(
        {std::vector<double>(HOGDescriptor::LENGTH, 0.5), std::vector<double>(HOGDescriptor::LENGTH, 0.75)});
    ObjectGraph graph = written.ToGraph();
    // The trainer keeps one row for a sample that supports both machines, and the file keeps its identity.
    std::vector<ObjectGraph::Instance*> vectors;
    for (auto& [id, node] : graph.Nodes) {
        if (auto* vector = std::get_if<ObjectGraph::Instance>(&node); vector && vector->ClassName.ends_with("Vector")) {
            vectors.push_back(vector);
        }
    }
    // Q has one support vector and K has two. Index 0 is Q's and index 2 is K's second; the count
    // guards these indexes.
    ASSERT_EQ(vectors.size(), 3u);
    vectors[2]->Members[0].Content = vectors[0]->Members[0].Content;
    Ship(graph);
    ASSERT_TRUE(Load());

    const auto& machines = CurrentModel()->CreateSVM();
    ASSERT_EQ(machines.size(), 2u);
    // Equal addresses, not just equal values, show that the row was stored once for both machines.
    EXPECT_EQ(machines[1].Machine.SupportVectors()[1].data(), machines[0].Machine.SupportVectors()[0].data());
    const std::vector<double> input(HOGDescriptor::LENGTH, 1);
    // K's first vector gives 8100 * 0.5 = 4050. Its second now holds Q's 0.25s and gives 2025,
    // where its own 0.75s would have given 6075. Each is squared and has the weight 1.
    EXPECT_EQ(machines[1].Machine.Compute(input), 0.5 + 4050.0 * 4050 + 2025.0 * 2025);
}

}  // namespace
}  // namespace ImageRecognition
