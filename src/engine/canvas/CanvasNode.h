#pragma once

namespace Engine {

class Book;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;
class SceneObject;

/// What drawing and hit tests need to know of one object. A disabled component counts as missing.
struct CanvasNode {
    explicit CanvasNode(const SceneObject& object);

    /// Whether the object is left out of the canvas above it: inactive, or a canvas that is off or sorts itself.
    bool isApart = false;
    const CanvasGroup* group = nullptr;
    const Graphic* graphic = nullptr;
    const Mask* mask = nullptr;  ///< Only with a graphic.
    const RectMask* rectMask = nullptr;
    Book* book = nullptr;
};

}  // namespace Engine
