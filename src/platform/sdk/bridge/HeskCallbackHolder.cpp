#include "platform/sdk/bridge/HeskCallbackHolder.h"

namespace Marlo::Hesk {

REGISTER_TYPE(HeskCallbackHolder, Component);

void HeskCallbackHolder::Reflect(TypeBuilder<HeskCallbackHolder>& type) {
    type.Operation(OPERATION, &HeskCallbackHolder::OnCallbackHesk);
}

HeskCallbackHolder& HeskCallbackHolder::Create(const std::string& objectName, Receiver receiver) {
    auto& holder = SceneObject::Create(objectName).AddComponent<HeskCallbackHolder>();
    holder.m_receiver = std::move(receiver);
    Scenes::KeepAcrossLoads(holder.Owner());
    return holder;
}

}  // namespace Marlo::Hesk
