#pragma once

#include <string>

#include "services/Marlo.h"

namespace Engine {
class Graphic;
class Renderer;
}  // namespace Engine

namespace Marlo::Common {

struct Parameter;

/// Lets content set one float of its object's renderer or graphic, without touching a shared material.
class MaterialPropertySetter : public Component {
public:
    void SetFloatAtMaterial(const Parameter& parameter);

    static void Reflect(TypeBuilder<MaterialPropertySetter>& type);

protected:
    void OnStart() override { Init(); }

private:
    void Init();

    bool m_isInit = false;
    std::string m_propertyName;
    Ref<Renderer> m_renderer;
    Ref<Graphic> m_graphic;
};

}  // namespace Marlo::Common
