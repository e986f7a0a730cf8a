#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

/// The drawables that are shown, in the order in which they were.
class DrawableList {
public:
    DrawableList() = default;
    DrawableList(const DrawableList&) = delete;
    DrawableList& operator=(const DrawableList&) = delete;
    ~DrawableList();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// Draws, back to front, those that the context's camera sees, or the overlay if it has none.
    /// One that throws is logged, and the rest are drawn.
    void Draw(DrawContext& context) const;

private:
    void CloseGaps();

    std::vector<Drawable*> m_slots;  ///< Removal leaves a null, so that it takes constant time.
    std::size_t m_gapCount = 0;
};

}  // namespace Engine
