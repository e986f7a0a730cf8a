/*
 * Enters colliders into the list of enabled ones, takes them out again, and settles which object
 * gets their hits.
 */
#include "engine/input/physics/ColliderBase.h"

#include "engine/input/EnabledList.h"
#include "engine/input/physics/ContactSystem.h"

namespace Engine {

SceneObject& ColliderBase::HitObject() const {
    SceneObject* body = BodyObject();
    return body ? *body : Owner();
}

void ColliderBase::OnEnable() {
    Runtime::Service<ContactSystem>();
    EnabledList<ColliderBase>::Add(*this);
}

void ColliderBase::OnDisable() {
    // Comes off the list first, so that code run while its contacts end no longer finds it among
    // the enabled colliders.
    EnabledList<ColliderBase>::Remove(*this);
    Runtime::Service<ContactSystem>().EndContactsOf(*this);
}

void ColliderBase::Reflect(TypeBuilder<ColliderBase>& type) { type.Field("isTrigger", &ColliderBase::m_isTrigger); }

REGISTER_TYPE(ColliderBase, Component);

}  // namespace Engine
