/*
 * Turns a click into the id of the link under the pointer. A click that meets no link is ignored,
 * and the object needs a Text beside this component.
 */
#include "ui/widgets/TextHyperlinkListener.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Text.h"
#include "engine/input/PointerEventData.h"

namespace Marlo::UI {

REGISTER_TYPE(TextHyperlinkListener, Component);

void TextHyperlinkListener::OnPointerClick(const PointerEventData& pointer) {
    if (const auto link = GetComponent<Text>()->FindLink(pointer.position, CanvasSpace::CameraOf(Owner()))) {
        OnHyperLinkClicked(*link);
    }
}

}  // namespace Marlo::UI
