#include "sdkdemo/kit/TraceView.h"

#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "sdkdemo/kit/TestRows.h"

namespace Marlo::Hesk::Demo {

namespace {

constexpr float SCROLL_BAR_ROOM = 40;

}

void TraceView::OnGUI(float width) {
    TraceList& list = TraceList::Get();
    const float textWidth = width - SCROLL_BAR_ROOM;
    MeasureNewEntries(textWidth);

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
    list._msgListPosition = Gui::BeginScrollView(list._msgListPosition);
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
            m_tops.push_back(m_tops.back() + Gui::MeasureLabel(*text, width).y);
        } else {
            const int height = std::get<std::shared_ptr<Texture>>(entries[index])->Height();
            m_tops.push_back(m_tops.back() + static_cast<float>(std::min(height, TestMetrics::IMAGE_H())));
        }
    }
}

}  // namespace Marlo::Hesk::Demo
