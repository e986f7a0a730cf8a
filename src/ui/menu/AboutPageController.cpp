/*
 * Switches off the objects in its four reflected fields once, when the component is created.
 * Nothing here switches them on again, and any active state set before that moment is overridden.
 */
#include "ui/menu/AboutPageController.h"

#include "services/tween/UIHepler.h"

namespace Marlo::UI {

REGISTER_TYPE(AboutPageController, Component);

void AboutPageController::Reflect(TypeBuilder<AboutPageController>& type) {
    type.Field("QQ", &AboutPageController::QQ)
        .Field("CustomerService", &AboutPageController::CustomerService)
        .Field("OnlineService", &AboutPageController::OnlineService)
        .Field("UserCenter", &AboutPageController::UserCenter);
}

void AboutPageController::OnCreate() {
    for (SceneObject* entry : {QQ, CustomerService, OnlineService, UserCenter}) {
        UIHepler::SetActive(entry, false);
    }
}

}  // namespace Marlo::UI
