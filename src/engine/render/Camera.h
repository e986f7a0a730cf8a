#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Engine {

class CommandBuffer;
class RenderTexture;

enum class ClearFlags { SolidColor, Nothing };
REFLECT_ENUM(ClearFlags, SolidColor, Nothing)

/// Draws what it sees, along its object's +Z, to the screen or into a texture.
///
/// "Screen" points are pixels of whatever the camera draws to, from the bottom left, with z the
/// distance in front of the camera. Viewport points run from 0 to 1 across its picture.
class Camera : public Component {
public:
    static constexpr int ALL_LAYERS = -1;

    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();
    /// The first enabled camera tagged "MainCamera".
    static Camera* Main();

    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height of the picture, in world units.
    float FieldOfView = 60;      ///< Vertical, in degrees.
    float NearClip = 0.3f;
    float FarClip = 1000;
    float Depth = 0;               ///< Cameras draw in rising order of this.
    int CullingMask = ALL_LAYERS;  ///< Bit n shows the objects of layer n.
    ClearFlags Clear = ClearFlags::SolidColor;
    Color BackgroundColor{0, 0, 0, 0};
    Rect Viewport{0, 0, 1, 1};                     ///< The share of the target that is drawn to.
    std::shared_ptr<RenderTexture> TargetTexture;  ///< None: the screen.

    /// Raised after each render, and in its place in frames that are not drawn.
    Event<> OnPostRender;

    /// Width over height. It follows the target until it is set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }
    /// The viewport in pixels of the target.
    Rect GetPixelRect() const;
    void SetPixelRect(const Rect& pixels);
    bool SeesLayer(int layer) const { return (static_cast<unsigned>(CullingMask) >> layer & 1U) != 0; }
    /// Takes every setting of the other camera, with its pose and layer but not its command buffers.
    void CopyFrom(const Camera& other);

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// The ray starts on the near plane and has a unit direction.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    /// How far in front of the camera a point lies, along its forward axis.
    float DepthOf(Vec3 world) const;

    /// The object's scale is ignored.
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;

    /// The buffer's draws follow everything else, at every render, until it is cleared or removed.
    void AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer);

    /// Draws now, even when disabled and in frames that are not drawn.
    void Render();

    static void Reflect(TypeBuilder<Camera>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderPipeline;

    /// Draws without raising OnPostRender.
    void Draw();
    RenderTexture& Target() const;
    Vec2 TargetSize() const;
    /// Half the width and height of what is seen at a distance.
    Vec2 HalfExtentAt(float distance) const;

    float m_aspect = 0;  ///< 0: follows the target.
    std::vector<std::shared_ptr<CommandBuffer>> m_commandBuffers;
};

}  // namespace Engine
