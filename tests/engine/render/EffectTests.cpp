#include "RenderTest.h"
#include "engine/render/Bloom.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderPasses.h"

namespace Engine {
namespace {

/// A black picture with a white right half.
class Effects : public RenderTest {
protected:
    Effects() { m_camera.BackgroundColor = Color::Black(); }

    Picture Render() {
        m_camera.Render();
        return m_camera.TargetTexture->Read();
    }

    Camera& m_camera = MakeCamera();
    SpriteRenderer& m_half = MakeBlock({SIDE / 2, 0, SIDE / 2, SIDE}, WHITE);
};

TEST_F(Effects, BloomSpreadsOnlyWhatIsBrighterThanItsThreshold) {
    Bloom& bloom = m_camera.Owner().AddComponent<Bloom>();
    bloom.Settings = std::make_shared<BloomSettings>();
    bloom.Settings->BloomTextureWidth = bloom.Settings->BloomTextureHeight = 16;
    bloom.Settings->BloomTint = RED.ToColor();
    EXPECT_GT(Render().At(28, 32).r, 40);
    EXPECT_EQ(Render().At(28, 32).g, 0);
    EXPECT_EQ(Render().At(2, 32), BLACK);

    const Picture once = Render();
    Step();
    EXPECT_EQ(Render().Pixels, once.Pixels) << "a skipped frame must not add its bloom as well";

    bloom.SetEnabled(false);
    EXPECT_EQ(Render().At(28, 32), BLACK);
    bloom.SetEnabled(true);
    m_half.SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(Render().At(28, 32), BLACK);
}

TEST_F(Effects, GradingChangesColoursAndLeavesEmptyPartsOfALayerEmpty) {
    m_camera.BackgroundColor = Color::Clear();
    m_half.SetColor({0.6f, 0.6f, 0.6f, 1});
    Bloom& bloom = m_camera.Owner().AddComponent<Bloom>();
    const std::pair<const char*, Color32> cases[] = {
        {R"("enableColorize": true, "colorizeColor": "#ff000080")", {153, 76, 76, 255}},
        {R"("enableBrightnessContrast": true, "contrast": 1, "brightness": 0.1)", {204, 204, 204, 255}},
        {R"("enableVignette": true, "vignetteExpandRadius": 0.1, "vignetteColor": "#00f")", BLUE},
    };
    for (const auto& [members, corner] : cases) {
        bloom.Settings = std::make_shared<BloomSettings>();
        FromJson(Json::Parse(fmt::format(R"({{"enableBloom": false, {}}})", members)), *bloom.Settings);
        EXPECT_THAT(Render().At(63, 63), LooksLike(corner)) << members;
        EXPECT_EQ(Render().At(0, 0), NOTHING) << members;
    }
    EXPECT_THAT(Render().At(34, 32), LooksLike(Color32{153, 153, 153, 255}));
}

TEST_F(Effects, ABackdropBlurGrowsWithItsSizeAndStaysInsideItsShape) {
    SpriteRenderer& pane = MakeBlock({0, 0, SIDE, SIDE / 2}, {0, 0, 0, 1});
    pane.SetMaterial(Material::Create(Shader::BACKDROP_BLUR));
    int previous = -1;
    for (const float size : {0.0f, 0.5f, 1.5f, 3.0f, 6.0f}) {
        pane.GetMaterial()->SetFloat("_Size", size);
        const Picture picture = Render();
        EXPECT_GT(picture.At(30, 8).r, previous) << size;
        EXPECT_EQ(picture.At(30, 40), BLACK);
        previous = picture.At(30, 8).r;
    }
}

TEST_F(Effects, APrepassRunsAgainOnlyWhenItsInputsChange) {
    WriteAsset("Shaders/Halved.glsl",
               "#pragma prepass 2\nuniform float _Share;\nvec4 Prepass() { return texture(_MainTex, vUv) * _Share; }\n"
               "vec4 Shade() { return texture(_PrepassTex, vUv); }");
    const auto material = Material::Create("Halved");
    material->SetFloat("_Share", 1);
    const DrawState state{m_camera.TargetTexture.get(), material.get()};
    const auto prepass = [&] { return ShaderPasses::Prepare(state).FindTexture("_PrepassTex"); };
    Render();
    const auto first = prepass();
    EXPECT_EQ(prepass(), first);
    Step();
    EXPECT_EQ(prepass(), first) << "kept for the next frame";

    m_half.SetColor(RED.ToColor());
    Render();
    const auto redder = prepass();
    EXPECT_NE(redder, first);
    EXPECT_EQ(dynamic_cast<RenderTexture&>(*redder).Read().At(31, 16), RED);
    material->SetFloat("_Share", 0.5f);
    EXPECT_NE(prepass(), redder);

    const auto last = prepass();
    Step();
    Step();
    EXPECT_NE(prepass(), last) << "let go when not used for a frame";
}

}  // namespace
}  // namespace Engine
