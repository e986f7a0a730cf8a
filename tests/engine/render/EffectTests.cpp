/*
 * Renders a white right half on black through a camera, adds an effect, and probes pixels on
 * either side of the edge at x = 32, where a blur or a glow shows first. The tests of prepasses
 * write small shaders as assets and check when the prepass's texture is kept, made again or
 * redrawn in part. For that they compare the textures themselves, or the growth of the count of
 * drawn pixels. Step moves to the next frame, which matters because a prepass is let go after a
 * frame without use.
 */
#include "RenderTest.h"
#include "engine/render/Bloom.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderPasses.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

/// A black picture with a white right half.
class Effects : public RenderTest {
protected:
    Effects() { m_camera.BackgroundColor = Color::Black(); }

    // Renders anew at each call, so two calls in a row also show whether an effect piles up on the
    // target.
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
    // Pixel (28, 32) is four pixels left of the white half and black by itself, so its red can
    // come only from the bloom, and the tint keeps green at 0. Pixel (2, 32) is too far away for
    // the glow to reach.
    EXPECT_GT(Render().At(28, 32).r, 40);
    EXPECT_EQ(Render().At(28, 32).g, 0);
    EXPECT_EQ(Render().At(2, 32), BLACK);

    const Picture once = Render();
    Step();
    EXPECT_EQ(Render().Pixels, once.Pixels) << "a skipped frame must not add its bloom as well";

    bloom.SetEnabled(false);
    EXPECT_EQ(Render().At(28, 32), BLACK);
    bloom.SetEnabled(true);
    // The settings keep their own threshold here: white passes it, while a grey of 0.5 must stay
    // below it and give no glow at all.
    m_half.SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(Render().At(28, 32), BLACK);
}

TEST_F(Effects, GradingChangesColoursAndLeavesEmptyPartsOfALayerEmpty) {
    m_camera.BackgroundColor = Color::Clear();
    m_half.SetColor({0.6f, 0.6f, 0.6f, 1});
    Bloom& bloom = m_camera.Owner().AddComponent<Bloom>();
    // The grey is 0.6, or 153. Colorize with red at alpha 128 keeps red and halves the other two,
    // 153 * 0.498 = 76. For contrast 1 and brightness 0.1, 204 fits doubling the distance from the
    // middle and then adding: 0.5 + 0.1 * 2 + 0.1 = 0.8.
    const std::pair<const char*, Color32> cases[] = {
        {R"("enableColorize": true, "colorizeColor": "#ff000080")", {153, 76, 76, 255}},
        {R"("enableBrightnessContrast": true, "contrast": 1, "brightness": 0.1)", {204, 204, 204, 255}},
        {R"("enableVignette": true, "vignetteExpandRadius": 0.1, "vignetteColor": "#00f")", BLUE},
    };
    for (const auto& [members, corner] : cases) {
        // New settings for each case, so that the grading of the case before is not applied as
        // well; the bloom is off to leave the grading alone on the picture.
        bloom.Settings = std::make_shared<BloomSettings>();
        FromJson(Json::Parse(fmt::format(R"({{"enableBloom": false, {}}})", members)), *bloom.Settings);
        EXPECT_THAT(Render().At(63, 63), LooksLike(corner)) << members;
        EXPECT_EQ(Render().At(0, 0), NOTHING) << members;
    }
    // The vignette of the last case is still set, and turned the corner fully blue, yet near the
    // middle the grey of 153 must be unchanged.
    EXPECT_THAT(Render().At(34, 32), LooksLike(Color32{153, 153, 153, 255}));
}

TEST_F(Effects, ABackdropBlurGrowsWithItsSizeAndStaysInsideItsShape) {
    SpriteRenderer& pane = MakeBlock({0, 0, SIDE, SIDE / 2}, {0, 0, 0, 1});
    pane.SetMaterial(Material::Create(Shader::BACKDROP_BLUR));
    // Below any pixel's value, so that the first size, 0, passes with a red of 0. From then on
    // each size must let strictly more of the white half reach (30, 8), two pixels left of the
    // edge, while (30, 40) above the pane stays black.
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
    // Points at the camera's texture and the material without copying them, so one state serves
    // the whole test and sees their changes.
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
    // The prepass is half the size, 32 pixels wide, so x = 31 is its right edge and lies in the
    // red half; in a texture of full size it would lie in the black one. The cast to a reference
    // throws if the prepass is not a render texture.
    EXPECT_EQ(dynamic_cast<RenderTexture&>(*redder).Read().At(31, 16), RED);
    material->SetFloat("_Share", 0.5f);
    EXPECT_NE(prepass(), redder);

    const auto last = prepass();
    // One step without use kept the prepass above; two steps leave a whole frame in which nobody
    // asks for it.
    Step();
    Step();
    EXPECT_NE(prepass(), last) << "let go when not used for a frame";
}

// Blurs with samples on a circle of `_Params.x` of the height, as far as it promises, and shows it sharp on the left.
TEST_F(Effects, UnderAStillBlurAChangeInPartOfItsPictureIsDrawnAgainOnlyWithinTheBlursReach) {
    constexpr int WIDE = 128;
    WriteAsset("Shaders/Ring.glsl",
               "uniform vec4 _Params;\n#pragma prepass 4\n#pragma prepass_reach _Params.x 1\n#pragma reads_in_place\n"
               "vec4 Prepass() {\n  vec4 sum = vec4(0.0);\n  for (int i = 0; i < 8; ++i) {\n"
               "    float angle = float(i) * 0.7853982 + 0.3;\n"
               "    sum += textureLod(_MainTex, vUv + _Params.x * vec2(cos(angle), sin(angle)), 0.0);\n  }\n"
               "  return sum / 8.0;\n}\n"
               "vec4 Shade() { return mix(texture(_MainTex, vUv), texture(_PrepassTex, vUv), vUv.x); }");
    const auto material = Material::Create("Ring");
    material->SetVector("_Params", {0.05f, 0, 0, 0});
    Camera& camera = MakeCamera();
    camera.TargetTexture = std::make_shared<RenderTexture>(WIDE, WIDE);
    RenderTexture picture(WIDE, WIDE);
    picture.Clear(Color(0, 0, 1, 1));
    const auto paint = [&](const Rect& area, Color32 color) {
        DrawContext brush(picture);
        brush.DrawQuads(MakeQuad(area, {0, 0, 1, 1}, color), {});
    };
    for (int x = 0; x < WIDE; x += 8) {
        paint({float(x), 0, 3, WIDE}, WHITE);  // Stripes, which the blur softens.
    }
    // With the identity matrix, the quad from -1 to 1 covers the whole target. Drawing it in full
    // would count 128 * 128 = 16384 pixels on the screen alone, so the limit of 4096 below holds
    // only if the draw is cut down to the changed part.
    const auto show = [&] {
        DrawContext context(*camera.TargetTexture, {0, 0, WIDE, WIDE}, Mat4(1), &camera);
        context.Clear(Color::Black());
        context.DrawQuads(MakeQuad({-1, -1, 2, 2}), {&picture, material.get()});
    };
    show();
    show();

    // In the middle, at the edges, and in a corner, where the clamped samples fall on the edge's texels.
    for (const Rect area : {Rect{60, 60, 4, 4}, Rect{0, 50, 3, 6}, Rect{125, 20, 3, 5}, Rect{0, 124, 4, 4}}) {
        paint(area, RED);
        // Taken after the paint, whose own pixels would otherwise count too. A reach of 0.05 of
        // 128 is 6.4 pixels, so a change of 4 by 4 touches about 17 by 17 on the screen, somewhat
        // more with the coarser texels of the prepass.
        const std::int64_t before = GpuTexture::AllDrawnPixels();
        show();
        EXPECT_GT(GpuTexture::AllDrawnPixels(), before) << area.x << "," << area.y;
        EXPECT_LT(GpuTexture::AllDrawnPixels() - before, WIDE * WIDE / 4)
            << "the blur's reach around the change, in the prepass and on the screen, at " << area.x << "," << area.y;
        const Picture partly = camera.TargetTexture->Read();

        Step();
        Step();  // The prepass is let go, and made again whole.
        // White appears nowhere over a whole target in the true result, so a draw that wrongly
        // skips parts cannot pass by finding the right pixels already there.
        camera.TargetTexture->Clear(Color::White());
        show();
        EXPECT_EQ(camera.TargetTexture->Read().Pixels, partly.Pixels)
            << "as a whole pass into fresh textures draws it, at " << area.x << "," << area.y;
        // A second draw of the unchanged picture, so that each round begins as the first did,
        // after two draws alike.
        show();
    }

    material->SetVector("_Params", {0.08f, 0, 0, 0});
    const std::int64_t before = GpuTexture::AllDrawnPixels();
    show();
    EXPECT_GE(GpuTexture::AllDrawnPixels() - before, WIDE * WIDE) << "a stronger blur is drawn again whole";

    for (const char* reach : {"_Params 1", "_Params.q 1", "_Params.x", "_Radius.x 1"}) {
        const std::string source = fmt::format("uniform vec4 _Params;\n#pragma prepass_reach {}\n", reach);
        EXPECT_THAT([&] { Shader("Far", source); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")))
            << reach;
    }
}

}  // namespace
}  // namespace Engine
