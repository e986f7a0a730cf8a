#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace Engine {

class DrawContext;
class Graphic;
class RenderTexture;
class SceneObject;
class Texture;
class Transform;
struct CanvasNode;

/// Draws a tree of graphics into one pass, parents before children.
class CanvasPainter {
public:
    /// `quads` is room to build in. Without a camera, the pass has `pixelsPerWorldUnit` everywhere.
    CanvasPainter(DrawContext& context, std::vector<Vertex>& quads, float pixelsPerWorldUnit = 1)
        : m_context(context), m_quads(quads), m_pixelsPerWorldUnit(pixelsPerWorldUnit) {}

    void Paint(const SceneObject& top, float alpha);
    /// Draws the tree so that the rectangle of `top` fills a transparent picture.
    void PaintInto(RenderTexture& picture, const SceneObject& top);

    /// How many pixels of the target one unit of the object's own space covers.
    float PixelsPerUnit(const Transform& transform) const;
    DrawContext& Context() const { return m_context; }

private:
    void Paint(const SceneObject& object, const CanvasNode& node, float alpha);
    void PaintChildren(const SceneObject& object, const CanvasNode& node, float alpha);
    const Texture* Build(const Graphic& graphic, float alpha);

    DrawContext& m_context;
    std::vector<Vertex>& m_quads;
    float m_pixelsPerWorldUnit;
};

}  // namespace Engine
