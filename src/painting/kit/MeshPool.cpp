/*
 * Hands out quad meshes for stamps from a list that is used again from the start in each frame.
 * GetMesh rewinds the list when the frame number has changed, grows it when all meshes are taken,
 * and then fills the next mesh for the given point.
 */
#include "painting/kit/MeshPool.h"

#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Vertex.h"
#include "painting/kit/Brush.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

REGISTER_TYPE(MeshPool, Component);

MeshPool* MeshPool::Instance() {
    MeshPool* pool = I();
    if (!pool) {
        Log::Warning(
            "[Singleton] MeshPool Instance '' already destroyed on application quit. Won't create again - returning "
            "null.");
    }
    return pool;
}

void MeshPool::OnCreate() {
    MonoSingleton::OnCreate();
    if (Instance() != this) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    }
    while (m_meshes.size() < InitPoolSize) {
        m_meshes.push_back(std::make_shared<Mesh>());
    }
}

std::shared_ptr<Mesh> MeshPool::GetMesh(const BrushContext& context, Vec2 firstPointUV, const Point& point) {
    // The exchange stores the present frame and yields the last one, so the count is reset by the
    // first request of a frame. Meshes from earlier frames are overwritten from then on.
    if (std::exchange(m_frame, Time::Frame()) != Time::Frame()) {
        m_usedCount = 0;
    }
    if (m_usedCount == m_meshes.size()) {
        m_meshes.push_back(std::make_shared<Mesh>());
    }
    // The brush's minimum holds for each axis after scaling: a size of (10, 4) at scale 2 with a
    // minimum of (1, 1) gives half extents of (10, 4).
    const Vec2 half = glm::max(context.LineConfig.Brush->MinSize, point.Size * point.Scale) / 2.f;
    const Quat turn = AngleAxis(point.Rotation, FORWARD);
    Quad quad = MakeQuad(Rect::FromCorners(-half, half), {0, 0, 1, 1}, Color32::From(point.PointColor.GetColor()));
    for (Vertex& corner : quad) {
        // Rotation and place go into the page UV alone; the corner positions stay unturned around
        // the origin.
        corner.Uv2 = context.Canvas.WorldToUV(point.Position + point.Offset + Vec2(turn * corner.Position));
        corner.Uv3 = firstPointUV;
    }
    m_meshes[m_usedCount]->SetQuad(quad);
    return m_meshes[m_usedCount++];
}

}  // namespace TuschWerk
