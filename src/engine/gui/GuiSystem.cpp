/*
 * Runs OnGUI of each shown component twice in the Gui phase. The first pass works on a layout of
 * its own, which is then solved for the screen size; the second repaints with the solved layout
 * between BeginFrame and EndFrame. RunPass sets the pass that CurrentPass hands to the controls
 * and clears it afterwards.
 */
#include "engine/gui/GuiSystem.h"

#include <deque>
#include <limits>

#include "engine/core/Log.h"
#include "engine/gui/GuiComponent.h"
#include "engine/system/Screen.h"

namespace Engine {

void GuiSystem::Add(GuiComponent& component) {
    if (m_entries.empty()) {
        ShowDrawable();
    }
    if (std::ranges::none_of(m_entries, [&](const Entry& entry) { return entry.Component == &component; })) {
        // Ids only count up, so a new component does not inherit the ImGui id of a destroyed one.
        m_entries.push_back({&component, m_nextId++});
    }
}

GuiSystem::Pass& GuiSystem::CurrentPass() {
    if (!m_pass) {
        throw std::logic_error("GUI controls can be used only inside OnGUI");
    }
    return *m_pass;
}

GuiBackend& GuiSystem::Backend() { return m_backend ? *m_backend : m_backend.emplace(); }

void GuiSystem::OnPhase(Phase phase) {
    if (phase != Phase::Gui) {
        return;
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.Component.IsDestroyed(); });
    // A copy, because an OnGUI may add components, and both passes must run over the same entries
    // to match their layouts by index.
    std::vector<Entry> shown;
    std::ranges::copy_if(m_entries, std::back_inserter(shown),
                         [](const Entry& entry) { return entry.Component->IsActiveAndEnabled(); });
    Controls.clear();
    m_hasFrame = !shown.empty();
    if (!m_hasFrame) {
        return;
    }

    std::deque<GuiLayout> layouts(shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index) {
        RunPass(shown[index], layouts[index], false);
        layouts[index].Solve(Screen::Size());
    }
    Backend().BeginFrame();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        ImGui::PushID(shown[index].Id);
        RunPass(shown[index], layouts[index], true);
        ImGui::PopID();
    }
    Backend().EndFrame();
}

void GuiSystem::RunPass(const Entry& entry, GuiLayout& layout, bool isRepainting) {
    m_pass.emplace(Pass{layout, isRepainting});
    RunLogged(entry.Component, [&] { entry.Component->OnGUI(); });
    // An exception leaves its scroll views open.
    for (; m_pass->OpenScrollViews > 0; --m_pass->OpenScrollViews) {
        ImGui::EndChild();
    }
    m_pass.reset();
}

void GuiSystem::OnShutdown() {
    HideDrawable();
    m_backend.reset();
}

std::optional<SortKey> GuiSystem::SortForOverlay() const {
    // The highest layer there is puts the GUI over other overlays; without a frame there is
    // nothing to sort.
    return m_hasFrame ? std::optional(SortKey{.Layer = std::numeric_limits<int>::max()}) : std::nullopt;
}

}  // namespace Engine
