// The letter model, as the binary object file that the game unpacks into its data folder.

#include "fuzz/Fuzzing.h"
#include "recognition/HOGDescriptor.h"
#include "recognition/SVMTrainedModelBinary.h"
#include "services/files/Nrbf.h"

namespace Fuzzing {

using namespace ImageRecognition;
using Marlo::Utilities::SerializationError;

std::vector<std::string> Seeds() {
    SVMTrainedModelBinary model;
    for (const char* symbol : {"A", "B"}) {
        TrainedData& record = model.TrainedData.emplace_back(TrainedData{.Symbol = symbol, .Weights = {0.5, -0.5}});
        record.SetSupportVectors(
            {std::vector<double>(HOGDescriptor::LENGTH, 0.1), std::vector<double>(HOGDescriptor::LENGTH)});
    }
    return {Marlo::Utilities::Nrbf::Write(model.ToGraph())};
}

void Test(std::string_view bytes) {
    try {
        SVMTrainedModelBinary model = SVMTrainedModelBinary::FromGraph(Marlo::Utilities::Nrbf::Read(bytes));
        // What is read is written again the same way.
        const SVMTrainedModelBinary again = SVMTrainedModelBinary::FromGraph(
            Marlo::Utilities::Nrbf::Read(Marlo::Utilities::Nrbf::Write(model.ToGraph())));
        if (again.TrainedData.size() != model.TrainedData.size()) {
            Fail("the model changes when it is written and read again");
        }
        // As the signature puzzle uses it.
        model.CreateSVM();
        model.Predict(std::vector<double>(HOGDescriptor::LENGTH, 0.5));
    } catch (const SerializationError&) {
    }
}

}  // namespace Fuzzing
