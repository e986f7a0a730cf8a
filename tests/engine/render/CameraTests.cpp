#include "RenderTest.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Panorama.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

using Cameras = RenderTest;

TEST_F(Cameras, DrawBySortingLayerThenOrderThenDistanceAndHonourTheirMask) {
    WriteAsset("Settings/SortingLayers.json", R"({"type": "SortingLayerList", "names": ["Back", "Default"]})");
    Camera& camera = MakeCamera();
    camera.CullingMask = 1;
    MakeBlock({0, 0, 8, 8}, RED).SortingOrder = 1;
    MakeBlock({0, 0, 16, 8}, GREEN);
    MakeBlock({0, 0, 24, 8}, BLUE).GetTransform().SetPosition({0, 0, 5});
    SpriteRenderer& back = MakeBlock({0, 0, 32, 8}, WHITE);
    back.SetSortingLayerName("Back");
    back.SortingOrder = 9;
    MakeBlock({0, 0, 64, 8}, BLACK).Owner().SetLayer(3);
    camera.Render();

    const Picture picture = camera.TargetTexture->Read();
    const Color32 expected[] = {RED, GREEN, BLUE, WHITE, NOTHING};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(picture.At(column * 8 + 4, 4), expected[column]) << column;
    }
}

TEST_F(Cameras, ConversionsAgreeWithWhatIsDrawn) {
    for (const bool isOrthographic : {true, false}) {
        Camera& camera = MakeCamera();
        camera.Orthographic = isOrthographic;
        camera.Viewport = {0.25f, 0, 0.75f, 0.75f};
        camera.GetTransform().SetEulerAngles({10, -20, 5});
        const Vec3 screen(50.5f, 30.5f, 40);
        const Vec3 world = camera.ScreenToWorldPoint(screen);
        MakeBlock({0, 0, 4, 4}, RED).GetTransform().SetPosition(world - Vec3(2, 2, 0));
        camera.Render();

        EXPECT_EQ(camera.TargetTexture->Read().At(50, 30), RED);
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), screen), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3f);
    }
}

TEST_F(Cameras, APanoramaShowsEachFaceTheRightWayUpWithoutSeams) {
    // Each face has its number in red, and is green in its top right quarter.
    for (std::uint8_t index = 0; index < Panorama::FACES.size(); ++index) {
        Picture face(16, 16, {static_cast<std::uint8_t>(index * 40), 0, 255, 255});
        for (int pixel = 0; pixel < 64; ++pixel) {
            face.At(8 + pixel % 8, 8 + pixel / 8).g = 255;
        }
        WritePicture(fmt::format("Rooms/Box/{}.png", Panorama::FACES[index].Name), face);
    }
    Make(R"({"PanoramaRenderer": {"material": {"panorama": "Rooms/Box"}}})");
    Camera& camera = MakeCamera();
    camera.Orthographic = false;

    const Vec3 looks[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {-90, 0, 0}, {90, 0, 0}};
    for (std::uint8_t red = 0; const Vec3 look : looks) {
        camera.GetTransform().SetEulerAngles(look);
        camera.Render();
        const Picture picture = camera.TargetTexture->Read();
        EXPECT_THAT(picture.At(48, 48), LooksLike(Color32{red, 255, 255, 255}));
        EXPECT_THAT(picture.At(16, 48), LooksLike(Color32{red, 0, 255, 255}));
        EXPECT_THAT(picture.At(48, 16), LooksLike(Color32{red, 0, 255, 255}));
        red += 40;
    }
    // Once drawn, a face is on the device alone, like any picture read from a file.
    for (const std::shared_ptr<Texture2D>& face : Resources::Load<Panorama>("Rooms/Box")->FaceTextures()) {
        EXPECT_FALSE(face->HoldsPixels());
    }
    camera.TargetTexture = std::make_shared<RenderTexture>(640, 360);
    for (float yaw = 0; yaw < 360; yaw += 17) {
        camera.GetTransform().SetEulerAngles({yaw / 3 - 60, yaw, 0});
        camera.Render();
        EXPECT_EQ(std::ranges::count(camera.TargetTexture->Read().Pixels, BLACK), 0) << yaw;
    }
}

TEST_F(Cameras, StampsAccumulateAlsoInFramesThatAreNotDrawn) {
    Camera& camera = MakeCamera();
    camera.Clear = ClearFlags::Nothing;
    const auto stamps = std::make_shared<CommandBuffer>();
    camera.AddCommandBuffer(stamps);
    WriteAsset("Shaders/Rubber.glsl", "#pragma blend Erase\nvec4 Shade() { return vColor; }");
    const auto stamp = [&](const Rect& area, std::shared_ptr<Material> material) {
        const auto mesh = std::make_shared<Mesh>();
        mesh->SetQuad(MakeQuad(area, {0, 0, 1, 1}, RED));
        stamps->DrawMesh(mesh, Mat4(1), std::move(material));
        Step();
        stamps->Clear();
    };
    ASSERT_FALSE(Screen::IsDrawing());
    stamp({0, 0, 16, 8}, nullptr);
    stamp({32, 0, 8, 8}, nullptr);
    stamp({8, 0, 8, 8}, Material::Create("Rubber"));
    Step();

    const Picture picture = camera.TargetTexture->Read();
    EXPECT_EQ(picture.At(4, 4), RED);
    EXPECT_EQ(picture.At(12, 4), NOTHING);
    EXPECT_EQ(picture.At(36, 4), RED);
}

TEST_F(Cameras, ASkippedFrameIsDrawnInDepthOrderWhenItsPixelsAreWanted) {
    Camera& compositor = MakeCamera();
    compositor.TargetTexture = nullptr;
    compositor.Depth = 1;
    compositor.CullingMask = 2;
    Camera& layer = MakeCamera();
    layer.CullingMask = 1;
    int postRenders = 0;
    layer.OnPostRender.Add([&] { ++postRenders; });
    SpriteRenderer& subject = MakeBlock({0, 0, SIDE, SIDE}, RED);
    SpriteRenderer& view = MakeBlock({0, 0, SIDE, SIDE}, WHITE);
    view.Owner().SetLayer(1);
    view.Overrides.SetTexture("_MainTex", layer.TargetTexture);
    const auto centre = [] { return Screen::Capture().At(Screen::Width() / 2, Screen::Height() / 2); };

    Step();
    EXPECT_TRUE(layer.TargetTexture->UsedArea().IsEmpty());
    EXPECT_EQ(centre(), RED);

    subject.SetColor(GREEN.ToColor());
    Step();
    EXPECT_EQ(layer.TargetTexture->Read().At(0, 0), GREEN);
    EXPECT_EQ(centre(), GREEN);

    subject.SetColor(BLUE.ToColor());
    Screen::SetDrawing(true);
    Step();
    subject.SetColor(RED.ToColor());
    EXPECT_EQ(centre(), BLUE);
    EXPECT_EQ(postRenders, 3);
}

}  // namespace
}  // namespace Engine
