#include "engine/render/PanoramaRenderer.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Panorama.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Whether any of a face can be within the camera's view. One that is not is not drawn, and not uploaded unless its
/// room was built ahead.
bool MayBeSeen(const Quad& face, const Mat4& toClip) {
    const auto allBeyond = [&](Vec4 plane) {
        return std::ranges::all_of(
            face, [&](const Vertex& corner) { return glm::dot(toClip * Vec4(corner.Position, 1), plane) < 0; });
    };
    const std::array sides{Vec4(1, 0, 0, 1), Vec4(-1, 0, 0, 1), Vec4(0, 1, 0, 1), Vec4(0, -1, 0, 1), Vec4(0, 0, 0, 1)};
    return std::ranges::none_of(sides, allBeyond);
}

Quad QuadOf(const Panorama::Face& face, float distance) {
    const Vec3 right = glm::cross(face.Up, face.Forward);
    Quad quad = MakeQuad({-1, -1, 2, 2});
    for (Vertex& corner : quad) {
        corner.Position = (face.Forward + right * corner.Position.x + face.Up * corner.Position.y) * distance;
    }
    return quad;
}

}  // namespace

REGISTER_TYPE(PanoramaRenderer, MeshRenderer);

std::optional<SortKey> PanoramaRenderer::SortFor(const Camera& camera) const {
    if (camera.Orthographic || !camera.SeesLayer(Owner().Layer())) {
        return std::nullopt;
    }
    return SortKey{std::numeric_limits<int>::min(), SortingOrder};
}

void PanoramaRenderer::DrawWith(DrawContext& context, const Material& material) {
    const Camera* camera = context.GetCamera();
    if (camera == nullptr || !material.GetPanorama()) {
        return;
    }
    const Panorama::Textures& textures = material.GetPanorama()->FaceTextures();
    Mat4 toWorld = glm::mat4_cast(GetTransform().Rotation());
    toWorld[3] = Vec4(camera->GetTransform().Position(), 1);
    const Mat4 toClip = camera->Projection() * camera->WorldToCamera() * toWorld;

    // An opaque ground marks the target as opaque, so whoever draws it next needs no blending.
    context.Clear(Color::Black());
    for (std::size_t index = 0; index < textures.size(); ++index) {
        // At half the far distance even the cube's corners are in range.
        const Quad face = QuadOf(Panorama::FACES[index], camera->FarClip / 2);
        if (MayBeSeen(face, toClip)) {
            context.DrawQuads(face, StateFor(textures[index].get(), material), toWorld);
        }
    }
}

}  // namespace Engine
