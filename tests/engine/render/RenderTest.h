/*
 * Gives the render tests a common ground: named colours, a matcher for pixels that allows for
 * rounding, and a fixture that makes cameras and blocks in pixel coordinates. A test makes a
 * camera and some blocks, renders, and reads the camera's target, where a block's area in the
 * world is the same area in the picture.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Engine {

inline constexpr Color32 RED{255, 0, 0, 255};
inline constexpr Color32 GREEN{0, 255, 0, 255};
inline constexpr Color32 BLUE{0, 0, 255, 255};
inline constexpr Color32 WHITE{255, 255, 255, 255};
inline constexpr Color32 BLACK{0, 0, 0, 255};
inline constexpr Color32 NOTHING{0, 0, 0, 0};

/// Matches a pixel, allowing for rounding.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("it is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    // Compares the four channels in steps of 255, and a difference of up to 3 passes: for an
    // expected 64, the values 61 to 67.
    const Vec4 difference = glm::abs(arg.ToColor().ToVec4() - expected.ToColor().ToVec4()) * 255.0f;
    return glm::all(glm::lessThan(difference, Vec4(3.5f)));
}

class RenderTest : public EngineTest {
protected:
    static constexpr int SIDE = 64;

    /// Draws into a texture of its own, on which world units are pixels from the bottom left.
    static Camera& MakeCamera() {
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.Orthographic = true;
        // The size is half the view's height, so 32 shows 64 units on 64 pixels. With the camera
        // in the middle, at (32, 32), the view's lower left corner falls on the origin.
        camera.OrthographicSize = SIDE / 2;
        camera.TargetTexture = std::make_shared<RenderTexture>(SIDE, SIDE);
        camera.GetTransform().SetPosition({SIDE / 2, SIDE / 2, -10});
        return camera;
    }

    static SpriteRenderer& MakeBlock(const Rect& area, Color32 color) {
        SpriteRenderer& block = SceneObject::Create("Block").AddComponent<SpriteRenderer>();
        // One white pixel at one pixel to the unit, with its pivot at the lower left, is a unit
        // square; position and scale then turn it into exactly the given area.
        block.SetSprite(std::make_shared<Sprite>(Texture2D::White(), Rect{0, 0, 1, 1}, Vec2(0), 1));
        block.SetColor(color.ToColor());
        block.GetTransform().SetPosition(Vec3(area.Min(), 0));
        block.GetTransform().SetLocalScale(Vec3(area.Size(), 1));
        return block;
    }

    void WritePicture(std::string_view file, const Picture& picture) const {
        const auto bytes = picture.EncodePng();
        WriteAsset(file, std::string(bytes.begin(), bytes.end()));
    }
};

}  // namespace Engine
