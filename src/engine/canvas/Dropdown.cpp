/*
 * Keeps a list of options with a chosen index, and builds a popup of rows when it is opened. The
 * popup lives from Open to Close under the dropdown, as a canvas with a backdrop that closes it
 * and a scrolling list in front. A tap on a row closes it and goes through SetValue, which updates
 * the caption and raises the event. The rows copy the options and the caption's style at the time
 * of opening and do not follow later changes.
 */
#include "engine/canvas/Dropdown.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"

namespace Engine {
namespace {

constexpr int POPUP_SORTING_ORDER = 30000;
constexpr float BACKDROP_SIZE = 100000;  // Reaches past the screen from anywhere on it.
constexpr float ROW_INDENT = 16;
constexpr Color CHOSEN_ROW_SHADE{0.85f, 0.85f, 0.85f, 1};

/// A child as wide as its parent that hangs from a line across it: 0 is the bottom edge, 1 the top.
SceneObject& AddStrip(std::string name, SceneObject& parent, float hangsFrom, float height) {
    SceneObject& strip = SceneObject::Create(std::move(name), &parent);
    Transform& transform = strip.GetTransform();
    transform.SetAnchorMin({0, hangsFrom});
    transform.SetAnchorMax({1, hangsFrom});
    // With the pivot on its top edge the strip hangs down from the line, and a width delta of 0
    // between anchors 0 and 1 keeps the parent's width.
    transform.SetPivot({0.5f, 1});
    transform.SetSizeDelta({0, height});
    return strip;
}

}  // namespace

REGISTER_TYPE(Dropdown, Selectable);

void Dropdown::Reflect(TypeBuilder<Dropdown>& type) {
    type.Field("options", &Dropdown::m_options)
        .Field("value", &Dropdown::m_value)
        .Field("caption", &Dropdown::m_caption)
        .Field("listColor", &Dropdown::m_listColor)
        .Field("visibleRows", &Dropdown::m_visibleRows)
        .Field("onValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    m_value = 0;
    // Open rows carry indexes into the old options, so they have to go.
    Close();
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    // The value stays, but its text may be new: in an empty list index 0 named nothing.
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // Of 3 options, 7 becomes 2 and -4 becomes 0. Without options the upper bound is -1, and the
    // outer max brings the result to 0.
    index = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
    if (index != m_value) {
        m_value = index;
        // Value and caption are in place before the listeners run.
        ShowCaption();
        OnValueChanged.Invoke(index);
    }
}

void Dropdown::ShowCaption() {
    if (m_caption) {
        // The index can point past the options: it is 0 when there are none, and content sets the
        // field without SetValue.
        m_caption->SetText(m_value >= 0 && m_value < std::ssize(m_options) ? m_options[m_value] : "");
    }
}

void Dropdown::Open() {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (IsOpen() || m_options.empty() || !canvas) {
        return;
    }
    m_popup = &SceneObject::Create("Popup", &Owner());
    m_popup->GetTransform().Stretch();
    Canvas& front = m_popup->AddComponent<Canvas>();
    // Sorting itself sets the popup apart from the canvas above, so the masks and clips around the
    // dropdown do not cut the list. The search from above passes it over too, hence the raycaster
    // of its own.
    front.OverrideSorting = true;
    front.SortingLayer = canvas->SortingCanvas().SortingLayer;
    front.SortingOrder = POPUP_SORTING_ORDER;
    m_popup->AddComponent<CanvasRaycaster>();
    // The backdrop comes first, so that the list is drawn over it and the rows are hit before it.
    AddBackdrop();
    AddList();
}

void Dropdown::Close() {
    if (m_popup) {
        // Switching it off takes the popup out of drawing and hit tests at once, whenever the
        // destruction itself takes place.
        m_popup->SetActive(false);
        m_popup->Destroy();
        m_popup = nullptr;
    }
}

void Dropdown::AddBackdrop() {
    SceneObject& backdrop = SceneObject::Create("Backdrop", m_popup);
    backdrop.GetTransform().SetSize(Vec2(BACKDROP_SIZE));
    // The painter skips a graphic with alpha 0, but the hit search does not look at alpha, so the
    // backdrop can still catch taps.
    backdrop.AddComponent<Image>().SetAlpha(0);
    backdrop.AddComponent<Button>().OnClick.Add({this, &Dropdown::Close});
}

void Dropdown::AddList() {
    const int count = static_cast<int>(m_options.size());
    const float rowHeight = GetTransform().Size().y;
    // The popup covers the dropdown, so the list hangs from its bottom edge. With rows of 40, 10
    // options and 6 visible rows, the list is 240 tall and its content 400.
    SceneObject& list = AddStrip("List", *m_popup, 0, rowHeight * std::min(count, m_visibleRows));
    list.AddComponent<RectMask>();
    SceneObject& rows = AddStrip("Rows", list, 1, rowHeight * count);
    for (int index = 0; index < count; ++index) {
        AddRow(rows, index);
    }

    ScrollView& view = list.AddComponent<ScrollView>();
    view.Content = &rows.GetTransform();
    // Position 1 is the top of the content. Of 11 options, the first gives 1, the sixth 0.5 and
    // the last 0.
    view.SetNormalizedPosition({0, 1 - InverseLerp(0, count - 1, m_value)});
}

void Dropdown::AddRow(SceneObject& rows, int index) {
    const float rowHeight = GetTransform().Size().y;
    SceneObject& row = AddStrip(m_options[index], rows, 1, rowHeight);
    row.GetTransform().SetAnchoredPosition({0, -rowHeight * index});
    Image& ground = row.AddComponent<Image>();
    ground.SetColor(index == m_value ? m_listColor * CHOSEN_ROW_SHADE : m_listColor);
    Button& button = row.AddComponent<Button>();
    button.SetTargetGraphic(&ground);
    // Closes before choosing, so that listeners to the value find the list already gone.
    button.OnClick.Add({this, [this, index] {
                            Close();
                            SetValue(index);
                        }});

    SceneObject& label = SceneObject::Create("Label", &row);
    label.GetTransform().Stretch();
    label.GetTransform().SetOffsets({ROW_INDENT, 0}, {-ROW_INDENT, 0});
    Text& text = label.AddComponent<Text>();
    text.SetText(m_options[index]);
    text.SetColor(m_caption ? m_caption->GetColor() : Color::Black());
    if (m_caption) {
        text.Style = m_caption->Style;
        text.SetFont(m_caption->GetFont());
    }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        Open();
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

// The popup does not outlast the enabled dropdown.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

}  // namespace Engine
