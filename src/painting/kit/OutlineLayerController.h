#pragma once

#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

class CanvasController;

/// Shows a colouring page's outline over the paint.
class OutlineLayerController : public Component {
public:
    void Init(CanvasController& canvas);
    /// Takes the present page's outline, and the back layer's place.
    void SetNewSize();

private:
    Ref<CanvasController> m_canvas;
};

}  // namespace TuschWerk
