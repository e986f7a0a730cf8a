/*
 * Runs a tabbed panel that one button opens and closes. A tap on a tab goes through its ClickEvent
 * to ClickTab, which deselects the tab in m_current before it selects the new one, so that one
 * page shows at a time. Opening is separate from that: TriggerOpenPage flips m_isOpen and
 * ChangeView applies it, so the selected tab survives closing.
 */
#include "ui/debug/DebugUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/physics/Collider2D.h"
#include "services/tween/UIHepler.h"
#include "ui/UIBase.h"

namespace Marlo::UI {

REGISTER_TYPE(DebugTab, Component);

void DebugTab::Reflect(TypeBuilder<DebugTab>& type) {
    type.Field("m_page", &DebugTab::m_page)
        .Field("m_selectImg", &DebugTab::m_selectImg)
        .Field("m_selectText", &DebugTab::m_selectText)
        .Field("m_normalImg", &DebugTab::m_normalImg)
        .Field("m_normalText", &DebugTab::m_normalText);
}

void DebugTab::SetSelected(bool isSelected) {
    UIHepler::SetImageColor(GetComponentInChildren<Image>(Inactive::Include), isSelected ? m_selectImg : m_normalImg,
                            true);
    if (Text* text = GetComponentInChildren<Text>(Inactive::Include)) {
        text->SetColor(isSelected ? m_selectText : m_normalText);
    }
    // The collider goes off with selection and comes back on when another tab is selected, which
    // is what keeps a selected tab from being tapped again.
    if (Collider2D* collider = GetComponentInChildren<Collider2D>(Inactive::Include)) {
        collider->SetEnabled(!isSelected);
    }
    UIHepler::SetActive(m_page, isSelected);
}

REGISTER_TYPE(DebugPage_Chapter, Component);

void DebugPage_Chapter::Reflect(TypeBuilder<DebugPage_Chapter>& type) {
    type.Field("m_chapter", &DebugPage_Chapter::m_chapter);
}

REGISTER_TYPE(DebugButton_GameFlow, Component);

REGISTER_TYPE(DebugUI, UIBase);

void DebugUI::Reflect(TypeBuilder<DebugUI>& type) {
    type.Field("m_mask", &DebugUI::m_mask)
        .Field("m_button", &DebugUI::m_button)
        .Field("m_panel", &DebugUI::m_panel)
        .Field("m_rootTab", &DebugUI::m_rootTab)
        .Field("m_rootPage", &DebugUI::m_rootPage)
        .Field("m_chapters", &DebugUI::m_chapters);
}

void DebugUI::Init() {
    m_button->OnClick.Add({this, &DebugUI::TriggerOpenPage});
    const std::vector<DebugTab*> tabs = m_rootTab->GetComponentsInChildren<DebugTab>(Inactive::Include);
    for (DebugTab* tab : tabs) {
        tab->ClickEvent = {this, &DebugUI::ClickTab};
        // Each tab is deselected here because ClickTab deselects only m_current, so a page left
        // active in the template would otherwise stay visible beside the first one.
        tab->SetSelected(false);
    }
    if (!tabs.empty()) {
        ClickTab(*tabs.front());
    }
    ChangeView();
}

void DebugUI::ClickTab(DebugTab& tab) {
    if (m_current) {
        m_current->SetSelected(false);
    }
    tab.SetSelected(true);
    m_current = &tab;
}

void DebugUI::ChangeView() {
    // The button only turns transparent, since it must still take the tap that opens the pages
    // again.
    UIHepler::SetImageAlpha(m_button->GetComponent<Image>(), m_isOpen ? 1 : 0, false);
    m_mask->SetActive(m_isOpen);
    m_panel->SetActive(m_isOpen);
}

void DebugUI::TriggerOpenPage() {
    m_isOpen = !m_isOpen;
    ChangeView();
}

}  // namespace Marlo::UI
