#pragma once

#include "engine/system/RuntimePlatform.h"
#include "services/Marlo.h"

namespace Marlo::UI {

/// Hides its object on every platform but one. The editors show it anyway.
class ActiveByPlatform : public Component {
public:
    RuntimePlatform ActivePlatform = RuntimePlatform::Android;

    static void Reflect(TypeBuilder<ActiveByPlatform>& type);

protected:
    void OnCreate() override;
};

}  // namespace Marlo::UI
