#pragma once

#include "engine/core/Runtime.h"
#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiLayout.h"
#include "engine/render/Drawable.h"

namespace Engine {

class GuiComponent;

/// Runs the two passes of every GuiComponent, and draws the result over the screen.
class GuiSystem : public System, public Drawable {
public:
    /// What the functions of Gui.h work on while one OnGUI runs.
    struct Pass {
        GuiLayout& Layout;
        bool IsRepainting = false;
        bool IsEnabled = true;
        Color Background = Color::White();
        int NextId = 0;
        int OpenScrollViews = 0;
        std::string LastLabel{};
    };

    Gui::Skin Skin;
    std::vector<Gui::Control> Controls;

    /// It stays listed for as long as it lives.
    void Add(GuiComponent& component);
    /// Throws outside OnGUI.
    Pass& CurrentPass();
    GuiBackend& Backend();

    void OnPhase(Phase phase) override;
    void OnShutdown() override;

    std::optional<SortKey> SortFor(const Camera&) const override { return std::nullopt; }
    std::optional<SortKey> SortForOverlay() const override;
    void Draw(DrawContext& context) override { Backend().Draw(context); }

private:
    struct Entry {
        Ref<GuiComponent> Component;
        int Id = 0;  ///< Keeps its controls apart from those of the others.
    };

    void RunPass(const Entry& entry, GuiLayout& layout, bool isRepainting);

    std::vector<Entry> m_entries;
    int m_nextId = 0;
    std::optional<GuiBackend> m_backend;
    std::optional<Pass> m_pass;
    bool m_hasFrame = false;
};

}  // namespace Engine
