#pragma once

#include <cstddef>
#include <optional>

namespace Engine {

class Camera;
class DrawableList;
class DrawContext;

/// Where something stands in a camera's drawing order.
struct SortKey {
    int Layer = 0;    ///< A sorting layer's id (see SortingLayers); higher is drawn later.
    int Order = 0;    ///< Within the layer; higher is drawn later.
    float Depth = 0;  ///< Camera::DepthOf its position; among equals the farther is drawn first.
};

/// Something that cameras draw: a renderer, or a canvas with its own sorting.
/// Drawables with equal keys are drawn in the order in which they were shown.
class Drawable {
public:
    /// Its place in this camera's picture, or none when the camera does not see it.
    virtual std::optional<SortKey> SortFor(const Camera& camera) const = 0;
    /// The same for the overlay, drawn on the screen after all cameras, in screen pixels.
    virtual std::optional<SortKey> SortForOverlay() const { return std::nullopt; }
    /// Submits its triangles. Must not show or hide drawables.
    virtual void Draw(DrawContext& context) = 0;

protected:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    ~Drawable();

    /// Joins and leaves the list that cameras draw from; call these on enable and disable.
    void ShowDrawable();
    void HideDrawable();

private:
    friend class DrawableList;

    DrawableList* m_list = nullptr;  ///< Set while shown.
    std::size_t m_slot = 0;
};

}  // namespace Engine
