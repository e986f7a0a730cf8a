/*
 * Passes engine input to ImGui, keeps a font atlas of only the characters met so far, and turns
 * ImGui's draw lists into engine triangles. A frame runs BeginFrame, the controls, EndFrame and
 * then Draw, which reads the lists that EndFrame completed. NeedGlyphs collects characters and
 * BakeFontIfNeeded bakes them, but only outside a frame, so a character first met inside one waits
 * for a later bake. Draw commands hold bare texture pointers, and m_textures keeps their targets
 * alive until the next BeginFrame.
 */
#include "engine/gui/GuiBackend.h"

#include <cfloat>

#include "engine/canvas/Font.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/gui/GuiLayout.h"
#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Texture2D.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr float SHORTEST_FRAME = 0.0001f;
constexpr float CORNER_RADIUS = 4;

constexpr std::pair<ImGuiKey, KeyCode> EDITING_KEYS[] = {{ImGuiKey_LeftArrow, KeyCode::LeftArrow},
                                                         {ImGuiKey_RightArrow, KeyCode::RightArrow},
                                                         {ImGuiKey_End, KeyCode::End},
                                                         {ImGuiKey_Backspace, KeyCode::Backspace},
                                                         {ImGuiKey_Delete, KeyCode::Delete},
                                                         {ImGuiKey_Enter, KeyCode::Return}};

// ImGui's y runs down and the engine's runs up: on a screen 1080 high, y 30 becomes 1050.
Vertex ToVertex(const ImDrawVert& source, float screenHeight) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(source.col);
    return {.Position = Vec3(source.pos.x, screenHeight - source.pos.y, 0),
            .Uv = Vec2(source.uv.x, source.uv.y),
            .Tint = Color32::From({color.x, color.y, color.z, color.w})};
}

}  // namespace

GuiBackend::GuiBackend() : m_context(ImGui::CreateContext(), ImGui::DestroyContext) {
    std::optional<std::string> fontFile = Files::Read(Font::ChineseFile());
    if (!fontFile) {
        throw std::runtime_error("Cannot read " + Font::ChineseFile().string());
    }
    m_fontFile = std::move(*fontFile);

    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets ImGui exceed the reach of 16-bit indices in one list; Draw must then add each command's
    // VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [key, code] : EDITING_KEYS) {
        // ImGui looks keys up by the KeyCode number, the same index under which FeedInput fills
        // KeysDown.
        io.KeyMap[key] = static_cast<int>(code);
    }
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = CORNER_RADIUS;
    style.ScrollbarSize = GuiLayout::SCROLLBAR_WIDTH;
}

GuiBackend::~GuiBackend() = default;

void GuiBackend::NeedGlyphs(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = Utf8::TakeFirst(text);
        // Characters up to '~' are in every bake already. Only a first insertion sets the flag, so
        // repeated text costs no new bake.
        m_hasNewCharacters |=
            character > U'~' && character <= IM_UNICODE_CODEPOINT_MAX && m_characters.insert(character).second;
    }
}

void GuiBackend::BakeFontIfNeeded() {
    if (!m_hasNewCharacters || m_isInFrame) {
        return;
    }
    m_hasNewCharacters = false;
    std::vector<ImWchar> ranges{' ', '~'};
    for (const char32_t character : m_characters) {
        // ImGui reads pairs of first and last character up to a zero, so a single character is
        // written twice.
        ranges.insert(ranges.end(), 2, static_cast<ImWchar>(character));
    }
    ranges.push_back(0);

    ImFontConfig config;
    // The bytes belong to m_fontFile, and the atlas would otherwise free them itself when cleared.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    atlas.AddFontFromMemoryTTF(m_fontFile.data(), static_cast<int>(m_fontFile.size()), BAKED_FONT_SIZE, &config,
                               ranges.data());

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // Builds the atlas, which reads `ranges` only now, so that list must still be alive here.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture picture(width, height);
    // White pixels with the coverage as alpha let the vertex colour decide the colour of the text.
    std::transform(coverage, coverage + picture.Pixels.size(), picture.Pixels.begin(), [](std::uint8_t alpha) {
        return Color32{255, 255, 255, alpha};
    });
    m_fontTexture = std::make_shared<Texture2D>(std::move(picture));
    // ImTextureID forgets the type, so the pointer must go in as the Texture* that Draw casts it
    // back to.
    atlas.SetTexID(static_cast<Texture*>(m_fontTexture.get()));
}

Vec2 GuiBackend::MeasureText(std::string_view text, float fontSize, float wrapWidth) {
    // Empty text still takes the height of a line, so an empty label or field does not collapse.
    if (text.empty()) {
        return {0, fontSize};
    }
    NeedGlyphs(text);
    BakeFontIfNeeded();
    const ImFont& font = *ImGui::GetIO().Fonts->Fonts[0];
    const ImVec2 size = font.CalcTextSizeA(fontSize, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
    // Rounded up, so that a box of this size is never narrower than its text: 41.2 becomes 42.
    return glm::ceil(Vec2(size.x, size.y));
}

ImTextureID GuiBackend::Use(std::shared_ptr<Texture> texture) {
    return m_textures.emplace_back(std::move(texture)).get();
}

void GuiBackend::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui requires a time step above zero, even when no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), SHORTEST_FRAME);
    io.MousePos = {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
    io.MouseDown[0] = std::ranges::any_of(Input::Touches(), [](const TouchPoint& touch) {
        return touch.source == TouchSource::Finger && touch.fingerId == 0 && !touch.IsLifted();
    });
    io.MouseWheel = Input::ScrollDelta();
    for (const auto& [key, code] : EDITING_KEYS) {
        io.KeysDown[static_cast<int>(code)] = Input::GetKey(code);
    }
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    // Typed characters are noted before BeginFrame bakes, so a field can show them in this same
    // frame.
    NeedGlyphs(Input::TypedText());
}

void GuiBackend::BeginFrame() {
    FeedInput();
    BakeFontIfNeeded();
    // Drops the last frame's textures. Holding the font texture here too keeps it valid for Draw
    // if a measurement between frames bakes a new one.
    m_textures = {m_fontTexture};
    m_isInFrame = true;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
}

void GuiBackend::EndFrame() {
    ImGui::End();
    ImGui::Render();
    m_isInFrame = false;
}

void GuiBackend::Draw(DrawContext& context) {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until a first frame has been rendered.
    if (!data) {
        return;
    }
    const float height = data->DisplaySize.y;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            vertices.clear();
            indices.clear();
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // Each index gets its own vertex, so the new indices just count 0, 1, 2 and no
                // vertex is shared.
                indices.push_back(static_cast<std::uint32_t>(vertices.size()));
                vertices.push_back(ToVertex(list->VtxBuffer.Data[command.VtxOffset + index], height));
            }
            const ImVec4& clip = command.ClipRect;
            // The flip swaps top and bottom: with height 1080, a clip from y 100 to 300 becomes
            // 780 to 980.
            context.PushClip(Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y}));
            context.DrawTriangles(vertices, indices, {static_cast<const Texture*>(command.TextureId)});
            context.PopClip();
        }
    }
}

}  // namespace Engine
