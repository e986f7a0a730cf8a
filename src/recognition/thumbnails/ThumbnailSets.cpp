/*
 * Registers the set types as assets and turns a thumbnail set into an object graph. The graph is
 * built from the leaves up, because adding an object returns the reference that its parent needs;
 * the set itself comes last and becomes the root.
 */
#include "recognition/thumbnails/ThumbnailSets.h"

#include "services/files/ObjectGraph.h"

namespace ImageRecognition {

REGISTER_TYPE(TrainedModal, Engine::Asset);
REGISTER_TYPE(TrainedModel, Engine::Asset);
REGISTER_TYPE(TrainedFullModal, Engine::Asset);
REGISTER_TYPE(TrainedFullModel, Engine::Asset);

namespace {

using Marlo::Utilities::ObjectGraph;

const std::string SET_CLASS = "ImageRecognition.TrainedModel";
const std::string CANDIDATE_CLASS = "ImageRecognition.Candidate";
const std::string GRAY_CLASS = "ImageRecognition.GrayValue";

// Two thumbnails lead to two byte arrays, two wrapping instances, one list, one string and the
// candidate, whose reference is returned.
ObjectGraph::Reference AddCandidate(ObjectGraph& graph, const Candidate& candidate) {
    std::vector<ObjectGraph::Value> grays;
    for (const GrayValue& gray : candidate.Grays) {
        const ObjectGraph::Reference values = graph.Add(gray.Values);
        grays.push_back(graph.Add(ObjectGraph::Instance{GRAY_CLASS, {{"Values", "System.Byte[]", values}}}));
    }
    const ObjectGraph::Reference list = graph.AddList(GRAY_CLASS, std::move(grays));
    return graph.Add(ObjectGraph::Instance{CANDIDATE_CLASS,
                                           {{"Symbol", "System.String", graph.Add(candidate.Symbol)},
                                            {"Grays", ObjectGraph::ListClassOf(GRAY_CLASS), list}}});
}

}  // namespace

ObjectGraph TrainedModel::ToGraph() const {
    ObjectGraph graph;
    std::vector<ObjectGraph::Value> candidates;
    for (const Candidate& candidate : Candidates) {
        candidates.push_back(AddCandidate(graph, candidate));
    }
    const ObjectGraph::Reference list = graph.AddList(CANDIDATE_CLASS, std::move(candidates));
    // The threshold is stored in the instance as a plain value, while the candidates are stored as
    // a reference to their list, which exists even when empty.
    graph.Root = graph.Add(ObjectGraph::Instance{
        SET_CLASS,
        {{"Candidates", ObjectGraph::ListClassOf(CANDIDATE_CLASS), list}, {"Threshold", "System.Byte", Threshold}}});
    return graph;
}

}  // namespace ImageRecognition
