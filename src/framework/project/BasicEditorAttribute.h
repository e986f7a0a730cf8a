#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// A sample component with one field of each plain kind.
class BasicEditorAttribute : public Component {
public:
    void ResetFloat() { m_float = 0; }
    static void Reflect(TypeBuilder<BasicEditorAttribute>& type);

private:
    int m_int = 2;
    float m_float = 3.3f;
    std::string m_multiline = "Multiline description";
    std::string m_textArea = "TextArea description";
    Color m_color{1, 0, 0, 1};
};

}  // namespace Orvin
