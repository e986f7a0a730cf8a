#pragma once

#include "engine/input/physics/ColliderBase.h"

namespace Engine {

/// The operations of a contact handler, so that 2D and 3D colliders choose among them in one way.
template <class Handler, class Shape>
struct ContactOperations {
    using Operation = void (Handler::*)(Shape&);

    Operation triggerEnter;
    Operation triggerStay;
    Operation triggerExit;
    Operation collisionEnter;
    Operation collisionExit;

    void Call(Component& listener, ColliderBase& other, ContactStage stage, bool isTrigger) const {
        auto* handler = dynamic_cast<Handler*>(&listener);
        if (!handler) {
            return;
        }
        auto& shape = static_cast<Shape&>(other);
        if (stage == ContactStage::Enter) {
            (handler->*(isTrigger ? triggerEnter : collisionEnter))(shape);
        } else if (stage == ContactStage::Exit) {
            (handler->*(isTrigger ? triggerExit : collisionExit))(shape);
        } else if (isTrigger) {
            (handler->*triggerStay)(shape);
        }
    }
};

}  // namespace Engine
