/*
 * Builds a scene of stacked layers for benchmarks. Each layer has a camera that draws into a
 * texture of its own, and a compositor canvas shows these textures through full-size images.
 * AddLayer makes that pair, and the public methods fill it with a panorama, an empty canvas or a
 * busy interface. Every camera gets its own layer number and sees nothing else, so content must be
 * put on its camera's layer.
 */
#include "LayeredStage.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Bloom.h"
#include "engine/render/Panorama.h"
#include "engine/render/PanoramaRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/system/Screen.h"

namespace Bench {

using namespace Engine;

namespace {

constexpr int FACE_SIDE = 1536;
constexpr int ICON_SIDE = 80;
constexpr int ICON_KINDS = 8;
constexpr int GRID_SIDE = 10;
constexpr Vec2 GRID_STEP{180, 104};
constexpr float COMPOSITOR_DEPTH = 100;

// Coordinates are cut to 8 bits, so the pattern repeats every 256 pixels: column 300 looks like
// column 44.
std::shared_ptr<Texture2D> MakePattern(int side, std::uint8_t alpha) {
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, alpha};
        }
    }
    return std::make_shared<Texture2D>(std::move(picture));
}

SceneObject& MakeCanvasFor(Camera& camera) {
    SceneObject& object = SceneObject::Create("Canvas");
    // On another layer, the camera's culling mask would leave the canvas out.
    object.SetLayer(camera.Owner().Layer());
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetMode(RenderMode::Camera);
    canvas.SetCamera(&camera);
    object.AddComponent<CanvasScaler>();
    return object;
}

template <class GraphicType>
GraphicType& Place(SceneObject& canvas, Vec2 cell, Vec2 size) {
    SceneObject& object = SceneObject::Create("Graphic", &canvas);
    object.SetLayer(canvas.Layer());
    // Centres the grid on the canvas: columns 0 to 9 lie from -810 to 810, and rows from -468 to
    // 468.
    object.GetTransform().SetAnchoredPosition((cell - (GRID_SIDE - 1) / 2.0f) * GRID_STEP);
    object.GetTransform().SetSize(size);
    return object.AddComponent<GraphicType>();
}

}  // namespace

// AddCamera runs within this initializer and counts up m_layerCount, so that member must be
// initialized before m_compositor.
LayeredStage::LayeredStage() : m_compositor(MakeCanvasFor(AddCamera())) {
    m_compositor.GetComponent<Canvas>()->GetCamera()->Depth = COMPOSITOR_DEPTH;
}

LayeredStage::Layer LayeredStage::AddPanorama() {
    const Layer layer = AddLayer();
    // AddCamera makes every camera orthographic, which a panorama cannot use.
    layer.camera.Orthographic = false;
    Bloom& bloom = layer.camera.Owner().AddComponent<Bloom>();
    bloom.Settings = std::make_shared<BloomSettings>();
    bloom.Settings->EnableVignette = true;

    Panorama::Textures faces;
    // All faces share one texture.
    faces.fill(MakePattern(FACE_SIDE, 255));
    SceneObject& room = SceneObject::Create("Room");
    room.SetLayer(layer.camera.Owner().Layer());
    room.AddComponent<PanoramaRenderer>().OwnMaterial()->SetPanorama(std::make_shared<Panorama>(faces));
    return layer;
}

std::pair<LayeredStage::Layer, SceneObject&> LayeredStage::AddCanvas() {
    const Layer layer = AddLayer();
    return {layer, MakeCanvasFor(layer.camera)};
}

LayeredStage::Layer LayeredStage::AddInterface() {
    const auto [layer, canvas] = AddCanvas();
    std::array<std::shared_ptr<Sprite>, ICON_KINDS> icons;
    std::ranges::generate(icons, [] { return std::make_shared<Sprite>(MakePattern(ICON_SIDE, 220)); });
    for (int row = 0; row < GRID_SIDE; ++row) {
        for (int column = 0; column < GRID_SIDE; ++column) {
            // The sum shifts the icons by one in each row, so neighbours across and down always
            // have different textures.
            Place<Image>(canvas, Vec2(column, row), Vec2(ICON_SIDE)).SetSprite(icons[(row + column) % ICON_KINDS]);
        }
        Place<Text>(canvas, Vec2(GRID_SIDE / 2, row), Vec2(900, 60)).SetText("The tide turns at four, so hurry back.");
    }
    return layer;
}

LayeredStage::Layer LayeredStage::AddLayer() {
    Camera& camera = AddCamera();
    // The size is read once, so the screen should have its final size by now.
    camera.TargetTexture = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    SceneObject& view = SceneObject::Create("View", &m_compositor);
    view.GetTransform().Stretch();
    RawImage& image = view.AddComponent<RawImage>();
    image.SetTexture(camera.TargetTexture);
    return {camera, image};
}

Camera& LayeredStage::AddCamera() {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetLayer(m_layerCount++);
    Camera& camera = object.AddComponent<Camera>();
    camera.Orthographic = true;
    // The mask has one bit per layer: layer 3 gives 8. Layer numbers must stay below 32 to fit the
    // int.
    camera.CullingMask = 1 << object.Layer();
    return camera;
}

}  // namespace Bench
