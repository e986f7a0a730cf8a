/*
 * Draws quads through DrawContext into small render textures, reads the pixels back and compares
 * them with worked-out colours or with a second picture drawn in a plainer way. Contexts mostly
 * live in a block of their own, so that what they gathered has reached the target before it is
 * read. Where the tests concern the amount of work, they take the target's running count of drawn
 * pixels before and after, and look at the difference. The fixture's target is new for each test,
 * but within a test it keeps what earlier rounds drew.
 */
#include "RenderTest.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

class Drawing : public RenderTest {
protected:
    static constexpr Rect WHOLE{0, 0, SIDE, SIDE};
    static constexpr Rect ALL_UV{0, 0, 1, 1};

    // Without a texture the quad shows its plain colour; with one, the whole texture is stretched
    // over the area and multiplied by the colour, alpha included.
    static void Fill(DrawContext& context, const Rect& area, Color32 color, const Texture* texture = nullptr) {
        context.DrawQuads(MakeQuad(area, ALL_UV, color), {texture});
    }

    RenderTexture m_target{SIDE, SIDE};
};

// The first mask leaves the lower half, the second what is right of x = 16, and the clip what is
// left of x = 32, so green may show only in x 16 to 31 of the lower half. Pixel (20, 48) lies
// within the second mask and the clip but outside the first mask, and proves that masks intersect
// rather than replace each other.
TEST_F(Drawing, MasksAndClipsNestAndLeaveNothingBehind) {
    Picture lowerHalf(1, 2);
    lowerHalf.At(0, 0) = WHITE;
    const Texture2D shape(lowerHalf);
    {
        DrawContext context(m_target);
        context.PushMask(MakeQuad(WHOLE), &shape);
        Fill(context, WHOLE, RED);
        context.PushMask(MakeQuad({16, 0, 48, 64}), nullptr);
        context.PushClip({0, 0, 32, 64});
        Fill(context, WHOLE, GREEN);
        context.PopClip();
        context.PopMask();
        // The first mask is still pushed here and stays so when the context ends. The next context
        // draws white in the upper half too, at (56, 48), which fails if a mask outlives its
        // context.
        Fill(context, {0, 0, 64, 4}, BLUE);
    }
    {
        DrawContext context(m_target);
        context.PushMask(MakeQuad({48, 0, 16, 64}), nullptr);
        Fill(context, WHOLE, WHITE);
    }
    const Picture picture = m_target.Read();
    EXPECT_EQ(picture.At(15, 16), RED);
    EXPECT_EQ(picture.At(16, 16), GREEN);
    EXPECT_EQ(picture.At(32, 16), RED);
    EXPECT_EQ(picture.At(20, 48), NOTHING);
    EXPECT_EQ(picture.At(4, 2), BLUE);
    EXPECT_EQ(picture.At(56, 16), WHITE);
    EXPECT_EQ(picture.At(56, 48), WHITE);
}

// White at alpha 128 drawn through a layer at alpha 128 adds 255 * 0.5 * 0.5 = 64 over black;
// multiplying by an alpha once too often would give about 32. Opaque red keeps one factor and
// gives 128. Pixels (47, 47) and (48, 48) are the last inside the red square and the first outside
// it, so a layer shifted by one pixel fails.
TEST_F(Drawing, ALayerComposesAsIfItWereDrawnDirectlyWithItsAlphaAppliedOnce) {
    RenderTexture layer(SIDE, SIDE);
    {
        DrawContext context(layer);
        Fill(context, {8, 8, 8, 8}, {255, 255, 255, 128});
        Fill(context, {40, 40, 8, 8}, RED);
    }
    {
        DrawContext context(m_target);
        context.Clear(Color::Black());
        Fill(context, WHOLE, {255, 255, 255, 128}, &layer);
    }
    const Picture picture = m_target.Read();
    EXPECT_THAT(picture.At(8, 8), LooksLike(Color32{64, 64, 64, 255}));
    EXPECT_THAT(picture.At(47, 47), LooksLike(Color32{128, 0, 0, 255}));
    EXPECT_EQ(picture.At(48, 48), BLACK);
}

TEST_F(Drawing, ASparseLayerComposesOnlyWhereItShowsSomething) {
    // Four squares near the corners and one in the middle: a single box around them would be 60 by
    // 60, or 3600 pixels, and break the limit of 2048 below. The squares themselves cover 4 * 36 +
    // 16 = 160, so what the layer shows must be kept as several areas.
    const std::vector<Rect> squares{{2, 2, 6, 6}, {56, 2, 6, 6}, {2, 56, 6, 6}, {56, 56, 6, 6}, {30, 30, 4, 4}};
    RenderTexture layer(SIDE, SIDE);
    RenderTexture direct(SIDE, SIDE);
    {
        DrawContext layerContext(layer);
        DrawContext directContext(direct);
        directContext.Clear(Color::Black());
        for (const Rect& square : squares) {
            Fill(layerContext, square, {255, 128, 0, 200});
            layerContext.Flush();  // Each its own draw, as scattered buttons are.
            Fill(directContext, square, {255, 128, 0, 200});
        }
    }
    const std::int64_t drawnBefore = m_target.Gpu().DrawnPixels();
    {
        DrawContext context(m_target);
        context.Clear(Color::Black());
        Fill(context, WHOLE, WHITE, &layer);
    }
    EXPECT_LT(m_target.Gpu().DrawnPixels() - drawnBefore, SIDE * SIDE / 2);
    const Picture composed = m_target.Read();
    const Picture expected = direct.Read();
    // Drawing less must not change the picture, so each pixel is held against the squares drawn
    // straight onto black. The first mismatch ends the test, rather than reporting thousands.
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            ASSERT_THAT(composed.At(x, y), LooksLike(expected.At(x, y))) << x << ", " << y;
        }
    }
}

// The count over all textures runs on across tests, so only its growth means something: 16 * 8 =
// 128 pixels in one texture and 4 * 4 = 16 in the other must raise it by 144.
TEST_F(Drawing, ThePixelsDrawnIntoEveryTextureAddUp) {
    RenderTexture other(SIDE, SIDE);
    const std::int64_t allBefore = GpuTexture::AllDrawnPixels();
    const std::int64_t targetBefore = m_target.Gpu().DrawnPixels();
    const std::int64_t otherBefore = other.Gpu().DrawnPixels();
    {
        DrawContext context(m_target);
        Fill(context, {0, 0, 16, 8}, RED);
    }
    {
        DrawContext context(other);
        Fill(context, {8, 8, 4, 4}, GREEN);
    }
    const std::int64_t target = m_target.Gpu().DrawnPixels() - targetBefore;
    const std::int64_t drawn = target + other.Gpu().DrawnPixels() - otherBefore;
    EXPECT_EQ(target, 16 * 8);
    EXPECT_EQ(GpuTexture::AllDrawnPixels() - allBefore, drawn);
}

TEST_F(Drawing, WhatAnOpaqueQuadCoversIsNotDrawnBeneathItAndTheResultIsTheSame) {
    struct Case {
        Rect Over;
        Color32 OverColor;
        Rect Clip;
        // Whether drawing both quads in one context must draw fewer pixels than drawing them in
        // two. A half-transparent quad spares nothing, as what lies beneath shows through it.
        bool SparesBeneath;
    };
    const Color32 halfRed{255, 0, 0, 128};
    const std::vector<Case> cases{
        {{16, 16, 32, 32}, RED, WHOLE, true},
        {{16.5f, 16.25f, 31, 30.5f}, RED, WHOLE, true},
        {WHOLE, RED, {0, 0, 32, 64}, true},
        {{16, 16, 32, 32}, halfRed, WHOLE, false},
    };
    // The reference uses two contexts, so the green is already in the texture when the red comes
    // and nothing can be spared: the first case draws 4096 + 1024 = 5120 pixels there. The shared
    // target is not cleared between rounds; the opaque green over the whole of it hides the round
    // before.
    for (const Case& test : cases) {
        RenderTexture expected(SIDE, SIDE);
        {
            DrawContext beneath(expected);
            Fill(beneath, WHOLE, GREEN);
        }
        {
            DrawContext over(expected);
            over.PushClip(test.Clip);
            Fill(over, test.Over, test.OverColor);
        }
        const std::int64_t drawnBefore = m_target.Gpu().DrawnPixels();
        {
            DrawContext context(m_target);
            Fill(context, WHOLE, GREEN);
            context.PushClip(test.Clip);
            Fill(context, test.Over, test.OverColor);
        }
        const std::int64_t drawn = m_target.Gpu().DrawnPixels() - drawnBefore;
        const std::int64_t drawnApart = expected.Gpu().DrawnPixels();
        EXPECT_EQ(drawn < drawnApart, test.SparesBeneath) << test.Over.x << ", " << test.Clip.width;
        // The edges at 16.5 and 16.25 in the second case fall inside pixels, so sparing a pixel
        // that the red covers only in part would show here as a difference.
        EXPECT_EQ(m_target.Read().Pixels, expected.Read().Pixels) << test.Over.x << ", " << test.Clip.width;
    }
}

TEST_F(Drawing, AClearToTransparentTakesAwayEverythingDrawnBefore) {
    // Three ways of marking a layer: separate draws in far corners, a clear through a context set
    // on a small area, and a blit over the whole. The clear must undo each, whatever the layer
    // noted about where it was drawn into.
    const std::vector<std::function<void(RenderTexture&)>> drawings{
        [](RenderTexture& layer) {
            DrawContext context(layer);
            Fill(context, {2, 2, 6, 6}, RED);
            context.Flush();
            Fill(context, {56, 50, 6, 6}, {0, 255, 0, 100});
        },
        [](RenderTexture& layer) {
            DrawContext context(layer, {40, 8, 8, 8}, Mat4(1));
            context.Clear(Color::Black());
        },
        [](RenderTexture& layer) { Graphics::Blit(*Texture2D::White(), layer); },
    };
    // A faint veil makes the whole layer worth reading, and shows whatever the clear left behind.
    const auto veil = [](RenderTexture& layer) {
        DrawContext context(layer);
        Fill(context, WHOLE, {0, 0, 0, 1});
    };
    RenderTexture expected(SIDE, SIDE);
    veil(expected);
    for (std::size_t drawing = 0; drawing < drawings.size(); ++drawing) {
        RenderTexture layer(SIDE, SIDE);
        drawings[drawing](layer);
        layer.Clear(Color::Clear());
        veil(layer);
        EXPECT_EQ(layer.Read().Pixels, expected.Read().Pixels) << drawing;
    }
}

TEST_F(Drawing, OnlyADrawThatCoversEverythingMakesATargetOpaque) {
    // Starts from a transparent clear, so that an opaque result of the call before does not carry
    // over. The flush is needed because the answer is taken while the context is still open.
    const auto isOpaqueAfter = [&](const Rect& area, Color32 color, const Rect& clip) {
        DrawContext context(m_target);
        context.Clear(Color::Clear());
        context.PushClip(clip);
        Fill(context, area, color);
        context.Flush();
        return m_target.IsOpaque();
    };
    EXPECT_TRUE(isOpaqueAfter(WHOLE, RED, WHOLE));
    // Each of these misses full cover by the least step: an alpha of 254, a clip one column short,
    // and a quad one row short. The last call leaves row 63 untouched, which the read below
    // confirms.
    EXPECT_FALSE(isOpaqueAfter(WHOLE, {255, 0, 0, 254}, WHOLE));
    EXPECT_FALSE(isOpaqueAfter(WHOLE, RED, {0, 0, 63, 64}));
    EXPECT_FALSE(isOpaqueAfter({0, 0, 64, 63}, RED, WHOLE));
    EXPECT_EQ(m_target.Read().At(0, 63), NOTHING);
}

}  // namespace
}  // namespace Engine
