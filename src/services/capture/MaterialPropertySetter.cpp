/*
 * Writes one named float to whatever draws the object. Init runs from OnStart or from the first
 * SetFloatAtMaterial, whichever comes first, and prefers a Renderer to a Graphic; with neither,
 * setting the float does nothing.
 */
#include "services/capture/MaterialPropertySetter.h"

#include <utility>

#include "engine/canvas/Graphic.h"
#include "engine/render/Renderer.h"
#include "services/util/Parameter.h"

namespace Marlo::Common {

REGISTER_TYPE(MaterialPropertySetter, Component);

void MaterialPropertySetter::Reflect(TypeBuilder<MaterialPropertySetter>& type) {
    type.Field("m_propertyName", &MaterialPropertySetter::m_propertyName)
        .Operation("SetFloatAtMaterial", &MaterialPropertySetter::SetFloatAtMaterial);
}

void MaterialPropertySetter::Init() {
    if (std::exchange(m_isInit, true)) {
        return;
    }
    m_renderer = GetComponent<Renderer>();
    m_graphic = m_renderer ? nullptr : GetComponent<Graphic>();
    if (m_graphic) {
        // SetFloatAtMaterial writes into a graphic's material itself, so the graphic needs a copy
        // of its own. A renderer takes the value in its Overrides and needs none.
        m_graphic->SetMaterial(m_graphic->GetMaterial()->Clone());
    }
}

void MaterialPropertySetter::SetFloatAtMaterial(const Parameter& parameter) {
    Init();
    if (m_propertyName.empty()) {
        return;
    }
    if (m_renderer) {
        m_renderer->Overrides.SetFloat(m_propertyName, parameter.FloatParam);
    } else if (m_graphic) {
        m_graphic->GetMaterial()->SetFloat(m_propertyName, parameter.FloatParam);
    }
}

}  // namespace Marlo::Common
