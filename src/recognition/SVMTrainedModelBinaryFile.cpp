#include <array>
#include <set>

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

constexpr std::size_t MAX_VECTORS = 4096;
constexpr std::size_t MAX_SYMBOL_LENGTH = 256;

/// A small file could refer to one object any number of times, and each time would cost a copy. The game writes every
/// part of its model once, so a model costs about as much memory as its file.
class Parts {
public:
    explicit Parts(const ObjectGraph& graph) : m_graph(graph) {}

    template <class T>
    const T& Take(const ObjectGraph::Value& value) {
        Claim(value);
        return m_graph.Get<T>(value);
    }
    const ObjectGraph::Instance& TakeInstance(const ObjectGraph::Value& value, std::string_view className) {
        Claim(value);
        return m_graph.GetInstance(value, className);
    }

private:
    void Claim(const ObjectGraph::Value& value) {
        const auto* reference = std::get_if<ObjectGraph::Reference>(&value);
        if (reference && !m_taken.insert(reference->Id).second) {
            throw SerializationError("The letter model is damaged: it uses one of its parts twice.");
        }
    }

    const ObjectGraph& m_graph;
    std::set<std::int32_t> m_taken;
};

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

TrainedData ReadRecord(Parts& parts, const ObjectGraph::Instance& stored, std::size_t vectorsLeft) {
    TrainedData record;
    record.Symbol = parts.Take<std::string>(stored["Symbol"]);
    record.Weights = parts.Take<std::vector<double>>(stored["Weights"]);
    record.Threshold = ObjectGraph::Number<double>(stored["Threshold"]);

    const auto& vectors = parts.Take<ObjectGraph::Array>(stored["SupportVectorsForSerialize"]).Items;
    if (vectors.size() > vectorsLeft || record.Symbol.size() > MAX_SYMBOL_LENGTH) {
        throw SerializationError("The letter model is too large.");
    }
    if (vectors.size() != record.Weights.size()) {
        throw SerializationError("The machine for " + record.Symbol + " does not have one weight for each vector.");
    }
    for (const ObjectGraph::Value& vector : vectors) {
        const auto& values = parts.Take<std::vector<double>>(parts.TakeInstance(vector, VECTOR_CLASS)["Vector"]);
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
    Parts parts(graph);
    for (const ObjectGraph::Value& record : graph.GetList(root["TrainedData"], RECORD_CLASS)) {
        model.TrainedData.push_back(ReadRecord(parts, parts.TakeInstance(record, RECORD_CLASS), vectorsLeft));
        vectorsLeft -= model.TrainedData.back().Weights.size();
    }
    return model;
}

}  // namespace ImageRecognition
