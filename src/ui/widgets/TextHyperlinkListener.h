#pragma once

#include <string>

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Marlo::UI {

/// Reports taps on the links of the text on its object.
class TextHyperlinkListener : public Component, public IPointerClickHandler {
public:
    Callback<void(const std::string& linkId)> OnHyperLinkClicked;

    void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace Marlo::UI
