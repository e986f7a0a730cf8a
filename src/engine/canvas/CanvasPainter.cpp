/*
 * Walks a tree depth first and turns its graphics into quads for the draw context, multiplying
 * alpha on the way down. One quad buffer serves the whole walk and the nested painters, so quads
 * must be handed on before the next build. Clips and masks wrap the children: they are pushed
 * after the object's own graphic and popped in reverse after the last child.
 */
#include "engine/canvas/CanvasPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Book.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

constexpr float SMALLEST_SCALE = 0.01f;
constexpr float PICTURE_DEPTH = 10000;  // Canvas units before and behind a page that still show on it.

}  // namespace

// The top is not asked whether it is apart, so a canvas that sorts itself can be painted from here
// although its parent's walk passes it over.
void CanvasPainter::Paint(const SceneObject& top, float alpha) { Paint(top, CanvasNode(top), alpha); }

void CanvasPainter::PaintInto(RenderTexture& picture, const SceneObject& top) {
    const Transform& transform = top.GetTransform();
    const Rect rect = transform.LocalRect();
    const Mat4 toClip = glm::ortho(rect.x, rect.Max().x, rect.y, rect.Max().y, -PICTURE_DEPTH, PICTURE_DEPTH);
    // Dividing by the world length of the local y axis turns pixels per local unit into pixels per
    // world unit, which the nested painter uses without a camera: 6 pixels to a unit of length 2
    // give 3.
    const float pixelsPerWorldUnit = PixelsPerUnit(transform) / glm::length(Vec3(transform.LocalToWorld()[1]));

    m_context.Flush();
    // World positions go back into the space of `top` and from there to the picture, so the
    // rectangle fills it however the object is turned or scaled.
    DrawContext pass(picture, picture.Area(), toClip * glm::inverse(transform.LocalToWorld()));
    pass.Clear(Color::Clear());
    CanvasPainter(pass, m_quads, pixelsPerWorldUnit).Paint(top, 1);
}

float CanvasPainter::PixelsPerUnit(const Transform& transform) const {
    const float worldUnit = glm::length(Vec3(transform.LocalToWorld()[1]));
    float pixelsPerWorldUnit = m_pixelsPerWorldUnit;
    if (const Camera* camera = m_context.GetCamera()) {
        // An object nearer than the near plane, or behind it, is measured as if it lay on that
        // plane.
        const float depth = std::max(camera->DepthOf(transform.Position()), camera->NearClip);
        const float halfHeight =
            camera->Orthographic ? camera->OrthographicSize : depth * std::tan(glm::radians(camera->FieldOfView) / 2);
        // The view at this depth is twice `halfHeight` tall: an orthographic size of 5 on 1000
        // pixels gives 100 pixels to a world unit.
        pixelsPerWorldUnit = camera->GetPixelRect().height / (2 * halfHeight);
    }
    return std::max(SMALLEST_SCALE, worldUnit * pixelsPerWorldUnit);
}

const Texture* CanvasPainter::Build(const Graphic& graphic, float alpha) {
    m_quads.clear();
    const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * alpha);
    return graphic.BuildQuads(m_quads, {tint, PixelsPerUnit(graphic.GetTransform())});
}

void CanvasPainter::Paint(const SceneObject& object, const CanvasNode& node, float alpha) {
    alpha *= node.group ? node.group->Alpha() : 1;
    // Ends the whole branch, children and turning paper included. A graphic whose own alpha is 0
    // skips only its own quads below.
    if (alpha <= 0) {
        return;
    }
    const Transform& transform = object.GetTransform();
    if (node.graphic && node.graphic->Alpha() > 0 && (!node.mask || node.mask->ShowGraphic)) {
        const Texture* texture = Build(*node.graphic, alpha);
        m_context.DrawQuads(m_quads, {texture, &node.graphic->ShownMaterial()}, transform.LocalToWorld());
    }

    if (node.rectMask) {
        m_context.PushClip(transform.LocalRect(), transform.LocalToWorld());
    }
    if (node.mask) {
        // The shape is built at full alpha and then painted white, so that neither a group's fade
        // nor the graphic's tint changes what the mask lets through. The graphic exists here,
        // since CanvasNode drops a mask without one.
        const Texture* texture = Build(*node.graphic, 1);
        for (Vertex& vertex : m_quads) {
            vertex.Tint = Color32::From(Color::White());
        }
        m_context.PushMask(m_quads, texture, transform.LocalToWorld());
    }
    PaintChildren(object, node, alpha);
    if (node.mask) {
        m_context.PopMask();
    }
    if (node.rectMask) {
        m_context.PopClip();
    }
}

void CanvasPainter::PaintChildren(const SceneObject& object, const CanvasNode& node, float alpha) {
    for (const SceneObject* child : object.Children()) {
        const CanvasNode childNode(*child);
        // Children that the book holds in the air are left out; the turning paper is painted after
        // all the others.
        if (!childNode.isApart && !(node.book && node.book->IsInTheAir(*child))) {
            Paint(*child, childNode, alpha);
        }
    }
    if (node.book && node.book->IsTurning()) {
        node.book->PaintTurningPaper(*this, alpha);
    }
}

}  // namespace Engine
