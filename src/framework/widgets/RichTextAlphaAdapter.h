#pragma once

#include "engine/canvas/Text.h"
#include "framework/Orvin.h"

namespace Orvin {

/// Keeps the alpha of the colour tags in its object's text equal to the alpha of the text itself.
class RichTextAlphaAdapter : public Component {
protected:
    void OnCreate() override { m_text = GetComponent<Text>(); }
    void OnUpdate() override;

private:
    Ref<Text> m_text;
    std::string m_value;  ///< The text and the colour that were seen last.
    Color m_colorValue = Color::Clear();
};

}  // namespace Orvin
