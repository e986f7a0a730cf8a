#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

class Text;

/// Shows one of several options, and a list to choose from when it is tapped.
///
/// The list is built below the rectangle, in the caption's font and colour. Its rows are named
/// "List/Rows/<option>".
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    ContentEvent<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return m_options; }
    /// Replaces the options and chooses the first, without raising the event.
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }
    void AddOptions(const std::vector<std::string>& options);

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return m_value; }
    /// Raises the event when that is a change.
    void SetValue(int index);

    bool IsOpen() const { return m_popup != nullptr; }
    void Open();
    void Close();

    void OnPointerClick(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<Dropdown>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void AddBackdrop();
    void AddList();
    void AddRow(SceneObject& rows, int index);

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Text> m_caption;
    Color m_listColor = Color::White();
    int m_visibleRows = 6;
    Ref<SceneObject> m_popup;
};

}  // namespace Engine
