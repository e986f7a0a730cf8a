#pragma once

namespace Engine {

/// A component that draws its object and those below it in a sorting layer: a canvas. The 2D colliders among
/// them are hit in that same order, so that what covers a collider also takes its taps.
class IHitOrderSource {
public:
    virtual ~IHitOrderSource() = default;
    virtual int HitSortingLayer() const = 0;
    virtual int HitSortingOrder() const = 0;
};

}  // namespace Engine
