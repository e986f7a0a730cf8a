#include <array>

#include "recognition/HOGDescriptor.h"
#include "recognition/SVMTrainedModelBinary.h"
#include "services/files/ObjectGraph.h"

namespace ImageRecognition {
namespace {

using Marlo::Utilities::ObjectGraph;
using Marlo::Utilities::SerializationError;

const std::string MODEL_CLASS = "ImageRecognition.SVMTrainedModelBinary";
const std::string RECORD_CLASS = "ImageRecognition.TrainedData";
const std::string VECTOR_CLASS = "ImageRecognition.TrainedData+SupportVector";

// A small file can refer to one object any number of times, and each time costs a copy.
constexpr std::size_t MAX_VECTORS = 4096;
constexpr std::size_t MAX_SYMBOL_LENGTH = 256;

ObjectGraph::Reference AddRecord(ObjectGraph& graph, const TrainedData& record) {
    ObjectGraph::Array vectors{VECTOR_CLASS, {}};
    for (const TrainedData::SupportVector& stored : record.SupportVectorsForSerialize) {
        const ObjectGraph::Reference values = graph.Add(stored.Vector);
        vectors.Items.push_back(
            graph.Add(ObjectGraph::Instance{VECTOR_CLASS, {{"Vector", "System.Double[]", values}}}));
    }
    return graph.Add(ObjectGraph::Instance{RECORD_CLASS,
                                           {{"Symbol", "System.String", graph.Add(record.Symbol)},
                                            {"SupportVectors", "System.Double[][]", ObjectGraph::Null()},
                                            {"Weights", "System.Double[]", graph.Add(record.Weights)},
                                            {"Threshold", "System.Double", record.Threshold},
                                            {"SupportVectorsForSerialize", VECTOR_CLASS + "[]", graph.Add(vectors)}}});
}

TrainedData ReadRecord(const ObjectGraph& graph, const ObjectGraph::Instance& stored, std::size_t vectorsLeft) {
    TrainedData record;
    record.Symbol = graph.Get<std::string>(stored["Symbol"]);
    record.Weights = graph.Get<std::vector<double>>(stored["Weights"]);
    record.Threshold = ObjectGraph::Number<double>(stored["Threshold"]);

    const auto& vectors = graph.Get<ObjectGraph::Array>(stored["SupportVectorsForSerialize"]).Items;
    if (vectors.size() > vectorsLeft || record.Symbol.size() > MAX_SYMBOL_LENGTH) {
        throw SerializationError("The letter model is too large.");
    }
    if (vectors.size() != record.Weights.size()) {
        throw SerializationError("The machine for " + record.Symbol + " does not have one weight for each vector.");
    }
    for (const ObjectGraph::Value& vector : vectors) {
        const auto& values = graph.Get<std::vector<double>>(graph.GetInstance(vector, VECTOR_CLASS)["Vector"]);
        if (values.size() != HOGDescriptor::LENGTH) {
            throw SerializationError("The machine for " + record.Symbol + " has a vector of the wrong length.");
        }
        record.SupportVectorsForSerialize.push_back({values});
    }
    return record;
}

}  // namespace

ObjectGraph SVMTrainedModelBinary::ToGraph() const {
    ObjectGraph graph;
    std::vector<ObjectGraph::Value> records;
    for (const auto& record : TrainedData) {
        records.push_back(AddRecord(graph, record));
    }
    const ObjectGraph::Reference list = graph.AddList(RECORD_CLASS, std::move(records));
    graph.Root =
        graph.Add(ObjectGraph::Instance{MODEL_CLASS,
                                        {{"TrainedData", ObjectGraph::ListClassOf(RECORD_CLASS), list},
                                         {"trainedSVMs", "ImageRecognition.TrainedSVM[]", ObjectGraph::Null()}}});
    return graph;
}

SVMTrainedModelBinary SVMTrainedModelBinary::FromGraph(const ObjectGraph& graph) {
    graph.RequireClasses(std::array<std::string_view, 3>{MODEL_CLASS, RECORD_CLASS, VECTOR_CLASS});
    const ObjectGraph::Instance& root = graph.GetInstance(graph.Root, MODEL_CLASS);

    SVMTrainedModelBinary model;
    std::size_t vectorsLeft = MAX_VECTORS;
    for (const ObjectGraph::Value& record : graph.GetList(root["TrainedData"], RECORD_CLASS)) {
        model.TrainedData.push_back(ReadRecord(graph, graph.GetInstance(record, RECORD_CLASS), vectorsLeft));
        vectorsLeft -= model.TrainedData.back().Weights.size();
    }
    return model;
}

}  // namespace ImageRecognition
