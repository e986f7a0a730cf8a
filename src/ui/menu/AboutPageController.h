#pragma once

#include "services/Marlo.h"

namespace Marlo::UI {

/// Hides the about page's service entries, which this edition does not offer.
class AboutPageController : public Component {
public:
    Ref<SceneObject> QQ;
    Ref<SceneObject> CustomerService;
    Ref<SceneObject> OnlineService;
    Ref<SceneObject> UserCenter;

    static void Reflect(TypeBuilder<AboutPageController>& type);

protected:
    void OnCreate() override;
};

}  // namespace Marlo::UI
