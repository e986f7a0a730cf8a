#pragma once

#include <imgui.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Vertex.h"

namespace Engine {

class DrawContext;
class Texture;
class Texture2D;

/// Connects Dear ImGui to the engine: its context, its font, the input and the drawing.
class GuiBackend {
public:
    /// The font is baked at one size and scaled to the others.
    static constexpr float BAKED_FONT_SIZE = 32;

    GuiBackend();
    ~GuiBackend();

    /// Has the text's characters baked before they are next measured or drawn. Baking all of Chinese
    /// up front would take seconds.
    void NeedGlyphs(std::string_view text);
    Vec2 MeasureText(std::string_view text, float fontSize, float wrapWidth);
    /// Keeps the texture until the next frame begins.
    ImTextureID Use(std::shared_ptr<Texture> texture);

    /// Between these two, controls go into one window that covers the screen.
    void BeginFrame();
    void EndFrame();
    /// Draws the latest frame.
    void Draw(DrawContext& context);

private:
    void BakeFontIfNeeded();
    void FeedInput();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_context;
    std::string m_fontFile;
    std::set<char32_t> m_characters;
    bool m_hasNewCharacters = true;
    bool m_isInFrame = false;
    std::shared_ptr<Texture2D> m_fontTexture;
    std::vector<std::shared_ptr<Texture>> m_textures;
};

}  // namespace Engine
