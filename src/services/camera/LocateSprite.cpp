/*
 * Registers Tick with UpdateManager on creation, so that each update puts the object back at
 * m_radius from the origin.
 */
#include "services/camera/LocateSprite.h"

#include "services/events/UpdateManager.h"

namespace Marlo {

REGISTER_TYPE(LocateSprite, Component);

void LocateSprite::Reflect(TypeBuilder<LocateSprite>& type) { type.Field("m_radius", &LocateSprite::m_radius); }

void LocateSprite::OnCreate() { UpdateManager::RegisterUpdate({this, &LocateSprite::Tick}); }

}  // namespace Marlo
