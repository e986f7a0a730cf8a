#include "framework/project/BasicEditorAttribute.h"

namespace Orvin {

REGISTER_TYPE(BasicEditorAttribute, Component);

void BasicEditorAttribute::Reflect(TypeBuilder<BasicEditorAttribute>& type) {
    type.Field("m_int", &BasicEditorAttribute::m_int)
        .Field("m_float", &BasicEditorAttribute::m_float)
        .Field("m_multiline", &BasicEditorAttribute::m_multiline)
        .Field("m_textArea", &BasicEditorAttribute::m_textArea)
        .Field("m_color", &BasicEditorAttribute::m_color)
        .Operation("ResetFloat", &BasicEditorAttribute::ResetFloat);
}

}  // namespace Orvin
