#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "services/Chapter.h"
#include "services/input/InputEvents.h"
#include "ui/UIBase.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Marlo::UI {

/// One tab of the debug pages. The selected one takes no taps.
class DebugTab : public Component, public IPointerClickHandler {
public:
    Callback<void(DebugTab&)> ClickEvent;

    void SetSelected(bool isSelected);
    void OnPointerClick(const PointerEventData&) override { ClickEvent(*this); }

    static void Reflect(TypeBuilder<DebugTab>& type);

private:
    static constexpr Color Grey(float level) { return {level / 255, level / 255, level / 255, 1}; }

    Ref<SceneObject> m_page;
    Color m_selectImg = Color::White();
    Color m_selectText = Color::Black();
    Color m_normalImg = Grey(50);
    Color m_normalText = Grey(150);
};

/// Marks the debug page of one chapter.
class DebugPage_Chapter : public Component {
public:
    static void Reflect(TypeBuilder<DebugPage_Chapter>& type);

private:
    Chapter m_chapter = Chapter::Unknown;
};

/// Marks a button of such a page.
class DebugButton_GameFlow : public Component {};

/// Tabbed debug pages behind a button that is invisible while they are closed.
class DebugUI : public UIBase {
public:
    void Init();
    void ClickTab(DebugTab& tab);
    void ChangeView();
    void TriggerOpenPage();

    static void Reflect(TypeBuilder<DebugUI>& type);

private:
    Ref<SceneObject> m_mask;
    Ref<Button> m_button;
    Ref<SceneObject> m_panel;
    Ref<SceneObject> m_rootTab;
    Ref<SceneObject> m_rootPage;
    Ref<DebugTab> m_current;
    bool m_isOpen = false;
    std::vector<Chapter> m_chapters{Chapter::Ch1, Chapter::Ch2, Chapter::Ch3, Chapter::Ch4, Chapter::Ch5, Chapter::Ch6};
};

}  // namespace Marlo::UI
