/*
 * Keeps the shown drawables in the order in which they were added and draws them sorted by their
 * keys. Each drawable stores its own slot number, which lets Remove empty that slot without a
 * search; Add closes the gaps once they pile up.
 */
#include "engine/render/DrawableList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"

namespace Engine {

DrawableList::~DrawableList() {
    CloseGaps();
    for (Drawable* drawable : m_slots) {
        drawable->m_list = nullptr;
    }
}

void DrawableList::Add(Drawable& drawable) {
    // With 10 slots, the sixth gap triggers this, so the cost of closing is spread over many
    // removals.
    if (m_gapCount > m_slots.size() / 2) {
        CloseGaps();
    }
    drawable.m_list = this;
    drawable.m_slot = m_slots.size();
    m_slots.push_back(&drawable);
}

void DrawableList::Remove(Drawable& drawable) {
    m_slots[drawable.m_slot] = nullptr;
    drawable.m_list = nullptr;
    ++m_gapCount;
}

void DrawableList::Draw(DrawContext& context) const {
    struct Entry {
        SortKey Key;
        Drawable* Item;
    };
    const Camera* camera = context.GetCamera();
    std::vector<Entry> visible;
    for (Drawable* drawable : m_slots) {
        if (drawable == nullptr) {
            continue;
        }
        if (const auto key = camera ? drawable->SortFor(*camera) : drawable->SortForOverlay()) {
            visible.push_back({*key, drawable});
        }
    }
    // Depth is negated to put the farthest first. Stable sorting leaves equal keys in the order of
    // showing.
    std::ranges::stable_sort(
        visible, {}, [](const Entry& entry) { return std::tuple(entry.Key.Layer, entry.Key.Order, -entry.Key.Depth); });
    for (const Entry& entry : visible) {
        RunLogged(dynamic_cast<const Object*>(entry.Item), [&] { entry.Item->Draw(context); });
        context.Reset();
    }
}

// Erasing keeps the order but shifts the slots, so each drawable must learn its new number before
// the next Remove.
void DrawableList::CloseGaps() {
    std::erase(m_slots, nullptr);
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        m_slots[slot]->m_slot = slot;
    }
    m_gapCount = 0;
}

}  // namespace Engine
