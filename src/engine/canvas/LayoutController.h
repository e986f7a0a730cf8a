#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// An index into a Vec2.
enum Axis { AXIS_X, AXIS_Y };

/// Sets the size of its own rectangle or the places of its children: when it is enabled, and in every
/// frame before drawing.
class LayoutController : public Component {
public:
    /// Lays out the object and everything below it now.
    static void Rebuild(SceneObject& object);
    /// What a LayoutElement on the object asks for; else its layout group, else its graphic; else its size.
    static float PreferredSizeOf(const SceneObject& object, Axis axis);

protected:
    /// Widths are settled first, since the heights of texts follow from them.
    virtual void SizeSelf(Axis) {}
    virtual void PlaceChildren(Axis) {}

    void OnEnable() override;

private:
    friend class CanvasSystem;

    static void Apply(SceneObject& object, Axis axis);
    /// Whether no controller above it will lay it out.
    bool IsTopmost() const;

    bool m_isListed = false;
};

}  // namespace Engine
