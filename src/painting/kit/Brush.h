#pragma once

#include <memory>
#include <vector>

#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

struct BrushContext;

/// A node of a brush. It belongs to the brush's asset, so what it remembers carries over from line to line.
class IFilter : public Object {
public:
    Rect EditorWindowRect;

    virtual void Apply(BrushContext& context) = 0;

    static void Reflect(TypeBuilder<IFilter>& type);
};

/// A node in a chain.
class FilterWithNextNode : public IFilter {
public:
    Ref<IFilter> NextFilter;

    void Apply(BrushContext& context) override;
    /// False stops the chain for this point.
    virtual bool FilterBody(BrushContext& context) = 0;
    /// After the rest of the chain, also when it was stopped.
    virtual void FilterFinalizer(BrushContext& /*context*/) {}

    static void Reflect(TypeBuilder<FilterWithNextNode>& type);
};

/// A graph of filters that turns a line's points into stamps.
class Brush : public Asset {
public:
    std::vector<std::unique_ptr<IFilter>> Filters;
    Ref<IFilter> StartFilter;
    Vec2 MinSize{0};   ///< Of a stamp, in world units.
    Vec2 BaseSize{0};  ///< What new points start with.

    /// Without a start filter, the filters are chained in the order of their list.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<Brush>& type);
};

}  // namespace TuschWerk
