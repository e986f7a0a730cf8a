#include "sdkdemo/kit/TraceView.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "engine/render/Texture.h"
#include "sdkdemo/kit/TestRows.h"

namespace Marlo::Hesk::Demo {

namespace {

constexpr float SCROLL_BAR_ROOM = 40;

}

void TraceView::OnGUI(float width) {
    TraceList& list = TraceList::Get();
    const float textWidth = width - SCROLL_BAR_ROOM;
    if (!Gui::IsRepainting()) {
        MeasureNewEntries(textWidth);  // Only here, so that both passes of a frame see the same entries.
    }

    // A screen's margin on either side covers what the wheel does before the next frame.
    const float screenHeight = Screen::Size().y;
    const float top = std::min(list._msgListPosition.y, m_tops.back());
    const auto entryAt = [this](float y) {
        return std::lower_bound(m_tops.begin(), m_tops.end() - 1, y) - m_tops.begin();
    };
    const auto first = entryAt(top - 2 * screenHeight);
    const auto end = entryAt(top + 2 * screenHeight);

    // An entry that is taller than the margin may begin above it and still be in view.
    const auto begin = std::max<std::ptrdiff_t>(first - 1, 0);
    const Vec2 scrolled = Gui::BeginScrollView(list._msgListPosition);
    // A button's trace comes between the passes; its scroll to the end must last until it has been measured.
    if (m_tops.size() > list._msgList.size()) {
        list._msgListPosition = scrolled;
    }
    Gui::Space(m_tops[begin]);
    for (auto index = begin; index < end; ++index) {
        if (const auto* text = std::get_if<std::string>(&list._msgList[index])) {
            Gui::Label(*text, {.Width = textWidth});
        } else {
            Gui::ImageLabel(std::get<std::shared_ptr<Texture>>(list._msgList[index]),
                            {.MaxHeight = TestMetrics::IMAGE_H()});
        }
    }
    Gui::Space(m_tops.back() - m_tops[end]);
    Gui::EndScrollView();
}

void TraceView::Clear() {
    TraceList::Get()._msgList.clear();
    m_tops = {0};
}

void TraceView::MeasureNewEntries(float width) {
    const std::vector<TraceList::Entry>& entries = TraceList::Get()._msgList;
    for (std::size_t index = m_tops.size() - 1; index < entries.size(); ++index) {
        if (const auto* text = std::get_if<std::string>(&entries[index])) {
            m_tops.push_back(m_tops.back() + GuiLayout::GAP + Gui::MeasureLabel(*text, width).y);
        } else {
            const int height = std::get<std::shared_ptr<Texture>>(entries[index])->Height();
            m_tops.push_back(m_tops.back() + GuiLayout::GAP +
                             static_cast<float>(std::min(height, TestMetrics::IMAGE_H())));
        }
    }
}

}  // namespace Marlo::Hesk::Demo
