/*
 * Passes a line's points through a brush's filters, each of which calls the next. `OnLoaded` links
 * the filters; after that `Apply` nests like a call stack, so bodies run from the start filter
 * onwards and finalizers run in the opposite order.
 */
#include "painting/kit/Brush.h"

#include "painting/kit/BrushContext.h"

namespace TuschWerk {

void FilterWithNextNode::Apply(BrushContext& context) {
    if (context.Points.empty() && context.BasePoints.empty()) {
        Log::Warning("No points in brush context");
    }
    if (FilterBody(context) && NextFilter) {
        NextFilter->Apply(context);
    }
    FilterFinalizer(context);
}

void Brush::OnLoaded() {
    if (Filters.empty()) {
        throw std::runtime_error("a brush needs filters");
    }
    if (StartFilter) {
        return;
    }
    StartFilter = Filters.front().get();
    for (std::size_t index = 1; index < Filters.size(); ++index) {
        // A filter that has no next node ends the chain: if B is one in the list A, B, C, then A
        // leads to B, and C is not reached from there.
        if (auto* previous = dynamic_cast<FilterWithNextNode*>(Filters[index - 1].get())) {
            previous->NextFilter = Filters[index].get();
        }
    }
}

REGISTER_TYPE(IFilter, Object);

void IFilter::Reflect(TypeBuilder<IFilter>& type) { type.Field("EditorWindowRect", &IFilter::EditorWindowRect); }

REGISTER_TYPE(FilterWithNextNode, IFilter);

void FilterWithNextNode::Reflect(TypeBuilder<FilterWithNextNode>& type) {
    type.Field("NextFilter", &FilterWithNextNode::NextFilter);
}

REGISTER_TYPE(Brush, Asset);

void Brush::Reflect(TypeBuilder<Brush>& type) {
    type.Field("Filters", &Brush::Filters)
        .Field("StartFilter", &Brush::StartFilter)
        .Field("MinSize", &Brush::MinSize)
        .Field("BaseSize", &Brush::BaseSize);
}

}  // namespace TuschWerk
