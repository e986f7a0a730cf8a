/*
 * Turns points into queued draws. FilterBody picks a command buffer by the point's Status, so
 * earlier filters must have set it, and the virtual MaterialOf picks the material. RenderSwatch
 * takes its material from MaterialCache, a shared service that writes region map and mask offset
 * to clones, so that the brush's own materials stay unchanged.
 */
#include "painting/kit/filters/RenderSwatch.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/MeshPool.h"
#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

bool RenderSwatchCB::FilterBody(BrushContext& context) {
    MeshPool& pool = *MeshPool::Instance();
    const float depth = context.Canvas.GetTransform().Position().z + context.Canvas.BrushOffset;
    for (Point& point : context.Points) {
        // Stays null for points with any other status, such as those already copied, and these are
        // skipped.
        CommandBuffer* buffer = nullptr;
        if (point.Status == PointStatus::ReadyToApply) {
            buffer = &context.Canvas.CanvasCameraController->CommandBuffer();
            // Marked at once, so that the next run does not stamp the point a second time.
            // Temporary points keep their status and are queued again on each run that still finds
            // them.
            point.Status = PointStatus::CopiedToCanvas;
        } else if (point.Status == PointStatus::Temporary) {
            buffer = context.SourceInputHandler.PreviewBuffer();
        }
        if (buffer) {
            // The turn is applied before the move, so a mesh spins about its own origin and not
            // about the world's. Scale is not part of this matrix; GetMesh receives the whole
            // point instead.
            const Mat4 place = glm::translate(Mat4(1), Vec3(point.Position + point.Offset, depth));
            buffer->DrawMesh(pool.GetMesh(context, context.FirstPointUVPosition, point),
                             place * glm::mat4_cast(AngleAxis(point.Rotation, FORWARD)), MaterialOf(point, context));
        }
    }
    return true;
}

std::shared_ptr<Material> RenderSwatchCB::MaterialOf(const Point& point, const BrushContext& context) const {
    return point.Material ? point.Material : context.Material;
}

std::shared_ptr<Material> RenderSwatch::MaterialOf(const Point&, const BrushContext& context) const {
    return MaterialCache::GetMaterial(context, NormalMaterial, RegionMaterial);
}

std::shared_ptr<Material> MaterialCache::GetMaterial(const BrushContext& context,
                                                     const std::shared_ptr<Material>& normal,
                                                     const std::shared_ptr<Material>& region) {
    std::shared_ptr<Texture> map = context.Canvas.RegionTexture;
    if (map && !region) {
        Log::Error("You didn't specified regionlayer material for this brush");
        // Clearing map sends the rest of the method down the plain path: the normal material, and
        // no region properties.
        map = nullptr;
    }
    const auto copy = Runtime::Service<MaterialCache>().CopyFor(context.LineConfig, map ? region : normal, map);
    if (map) {
        copy->SetTexture("_RegionTex", map);
        // Written on each call, as one copy serves many lines and each may start elsewhere.
        copy->SetFloat("_OriginX", context.FirstPointUVPosition.x);
        copy->SetFloat("_OriginY", context.FirstPointUVPosition.y);
    }
    if (context.ClippingMaskOffset != Vec2(0) && copy->HasProperty("_ClippingMask")) {
        copy->SetTextureOffset("_ClippingMask", context.ClippingMaskOffset);
    }
    return copy;
}

std::shared_ptr<Material> MaterialCache::CopyFor(const LineConfig& line, const std::shared_ptr<Material>& source,
                                                 const std::shared_ptr<Texture>& map) {
    // Entries match by identity, not by content. A hit does not move its entry, so the one made
    // first is dropped first: after A to E, a sixth entry F pushes out A even if A was just used.
    for (const Entry& entry : m_entries) {
        if (entry.Line.Get() == &line && entry.Source == source && entry.Map == map) {
            return entry.Copy;
        }
    }
    if (m_entries.size() == materialCacheSize) {
        m_entries.pop_front();
    }
    return m_entries.emplace_back(&line, source, map, source->Clone()).Copy;
}

REGISTER_TYPE(RenderSwatchCB, FilterWithNextNode);
REGISTER_TYPE(RenderSwatchWithPointMaterial, RenderSwatchCB);
REGISTER_TYPE(RenderSwatch, RenderSwatchCB);

void RenderSwatch::Reflect(TypeBuilder<RenderSwatch>& type) {
    type.Field("NormalMaterial", &RenderSwatch::NormalMaterial).Field("RegionMaterial", &RenderSwatch::RegionMaterial);
}

}  // namespace TuschWerk
