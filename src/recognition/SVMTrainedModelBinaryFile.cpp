/*
 * Converts the letter model to an object graph and back. ToGraph adds the parts of each record
 * before the record itself, then the list and the root. FromGraph takes the records through a
 * single Parts object, which charges what is taken against a budget, while ReadRecord checks the
 * sizes within each record. A model that was just read holds records but no machines, so CreateSVM
 * must run before it can predict.
 */
#include <array>
#include <map>
#include <memory>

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

// The limit is for all machines of a model together, not for each one.
constexpr std::size_t MAX_VECTORS = 4096;
constexpr std::size_t MAX_SYMBOL_LENGTH = 256;

/// The parts of a file, as the records take them. A row that several machines share is read once and shared, as the
/// file keeps it. A small file could still refer to its other parts any number of times, and each time would cost a
/// copy; so the copies may come to no more values than the file holds.
class Parts {
public:
    // The graph is kept by reference, so it must outlive this object.
    explicit Parts(const ObjectGraph& graph) : m_graph(graph), m_valuesLeft(HeldValues(graph)) {}

    // The result still lies in the graph. Its size is charged before the caller gets the chance to
    // copy it.
    template <class T>
    const T& Take(const ObjectGraph::Value& value) {
        const T& part = m_graph.Get<T>(value);
        Spend(SizeOf(part));
        return part;
    }
    // Only 1 is charged, whatever the number of members, because the larger members are charged
    // when they are taken themselves.
    const ObjectGraph::Instance& TakeInstance(const ObjectGraph::Value& value, std::string_view className) {
        Spend(1);
        return m_graph.GetInstance(value, className);
    }
    // Rows are recognised by the id of their reference. The first use costs the full size and
    // makes the copy; a later one costs 1 and returns the same pointer. Two machines that share a
    // row of 8100 numbers spend 8101 + 1 = 8102 on it, not 16202.
    std::shared_ptr<const std::vector<double>> TakeRow(const ObjectGraph::Value& value) {
        const auto id = std::get_if<ObjectGraph::Reference>(&value);
        if (const auto known = id ? m_rows.find(id->Id) : m_rows.end(); known != m_rows.end()) {
            Spend(1);
            return known->second;
        }
        auto row = std::make_shared<const std::vector<double>>(Take<std::vector<double>>(value));
        m_rows.emplace(id->Id, row);  // Take refused a value that is no reference.
        return row;
    }

private:
    // The extra 1 in these sizes gives even an empty part a price, so a file cannot have empty
    // parts taken without end.
    static std::size_t SizeOf(const std::string& text) { return 1 + text.size(); }
    static std::size_t SizeOf(const std::vector<std::uint8_t>& bytes) { return 1 + bytes.size(); }
    static std::size_t SizeOf(const std::vector<double>& numbers) { return 1 + numbers.size(); }
    static std::size_t SizeOf(const ObjectGraph::Instance& instance) { return 1 + instance.Members.size(); }
    static std::size_t SizeOf(const ObjectGraph::Array& array) { return 1 + array.Items.size(); }

    // The budget uses the same sizes that Take spends, so parts that are used once each are always
    // covered. A shared row is covered too: the instance around it counts 2, for itself and its
    // one member, and spends 1, which leaves 1 for the repeated row.
    static std::size_t HeldValues(const ObjectGraph& graph) {
        std::size_t held = 0;
        for (const auto& [id, node] : graph.Nodes) {
            held += std::visit([](const auto& part) { return SizeOf(part); }, node);
        }
        return held;
    }

    void Spend(std::size_t values) {
        // The test comes before the subtraction because the unsigned budget would wrap round to a
        // huge number.
        if (values > m_valuesLeft) {
            throw SerializationError("The letter model is damaged: it makes more than it holds.");
        }
        m_valuesLeft -= values;
    }

    const ObjectGraph& m_graph;
    std::size_t m_valuesLeft;
    std::map<std::int32_t, std::shared_ptr<const std::vector<double>>> m_rows;
};

ObjectGraph::Reference AddRecord(ObjectGraph& graph, const TrainedData& record,
                                 std::map<const std::vector<double>*, ObjectGraph::Reference>& rows) {
    ObjectGraph::Array vectors{VECTOR_CLASS, {}};
    for (const TrainedData::SupportVector& stored : record.SupportVectorsForSerialize) {
        // Rows are matched by address, not by content, so two equal rows that are stored
        // separately become two nodes.
        auto row = rows.find(stored.Vector.get());
        if (row == rows.end()) {
            row = rows.emplace(stored.Vector.get(), graph.Add(*stored.Vector)).first;
        }
        vectors.Items.push_back(
            graph.Add(ObjectGraph::Instance{VECTOR_CLASS, {{"Vector", "System.Double[]", row->second}}}));
    }
    // SupportVectors is written as null because its views can be rebuilt from the stored rows by
    // DeserializeSupportVectors.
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
    // Both limits are checked before a row is copied and before the symbol becomes part of a
    // message.
    if (vectors.size() > vectorsLeft || record.Symbol.size() > MAX_SYMBOL_LENGTH) {
        throw SerializationError("The letter model is too large.");
    }
    if (vectors.size() != record.Weights.size()) {
        throw SerializationError("The machine for " + record.Symbol + " does not have one weight for each vector.");
    }
    for (const ObjectGraph::Value& vector : vectors) {
        auto values = parts.TakeRow(parts.TakeInstance(vector, VECTOR_CLASS)["Vector"]);
        // The kernel runs over the length of the support vector. A longer row would make it throw
        // at the first prediction, and a shorter one would silently leave out the end of the
        // descriptor.
        if (values->size() != HOGDescriptor::LENGTH) {
            throw SerializationError("The machine for " + record.Symbol + " has a vector of the wrong length.");
        }
        record.SupportVectorsForSerialize.push_back({std::move(values)});
    }
    return record;
}

}  // namespace

ObjectGraph SVMTrainedModelBinary::ToGraph() const {
    ObjectGraph graph;
    std::vector<ObjectGraph::Value> records;
    std::map<const std::vector<double>*, ObjectGraph::Reference> rows;  // Written once, however many machines use it.
    for (const auto& record : TrainedData) {
        records.push_back(AddRecord(graph, record, rows));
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
    // One object serves all records, so that the budget covers the whole model and machines can
    // share rows across records.
    Parts parts(graph);
    for (const ObjectGraph::Value& record : graph.GetList(root["TrainedData"], RECORD_CLASS)) {
        model.TrainedData.push_back(ReadRecord(parts, parts.TakeInstance(record, RECORD_CLASS), vectorsLeft));
        // This cannot drop below zero: ReadRecord has refused more vectors than were left, and has
        // made sure that there are as many weights as vectors.
        vectorsLeft -= model.TrainedData.back().Weights.size();
    }
    return model;
}

}  // namespace ImageRecognition
