/*
 * Describes the cursor's data types to reflection, field by field, and looks up the object under
 * the mouse. The lookup is a raycast at the mouse position through the event system, independent
 * of the reflected settings.
 */
#include "ui/widgets/Cursor.h"

#include "engine/canvas/Image.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"

namespace Marlo::UI {

void CursorInfo::Reflect(TypeBuilder<CursorInfo>& type) {
    type.Field("Type", &CursorInfo::Type).Field("Default", &CursorInfo::Default).Field("Pressed", &CursorInfo::Pressed);
}

REGISTER_TYPE(CursorSetting, Asset);

void CursorSetting::Reflect(TypeBuilder<CursorSetting>& type) {
    type.Field("CursorInfos", &CursorSetting::CursorInfos);
}

REGISTER_TYPE(CursorHandler, Component);

void CursorHandler::Reflect(TypeBuilder<CursorHandler>& type) {
    type.Field("m_cursorImage", &CursorHandler::m_cursorImage)
        .Field("m_settings", &CursorHandler::m_settings)
        .Field("m_moveStayHideThreshold", &CursorHandler::m_moveStayHideThreshold)
        .Field("m_isLook", &CursorHandler::m_isLook)
        .Field("m_isThink", &CursorHandler::m_isThink)
        .Field("m_isGrab", &CursorHandler::m_isGrab)
        .Field("m_isEnter", &CursorHandler::m_isEnter)
        .Field("m_isBack", &CursorHandler::m_isBack)
        .Field("m_isPaint", &CursorHandler::m_isPaint)
        .Field("m_isPointing", &CursorHandler::m_isPointing)
        .Field("m_isStamping", &CursorHandler::m_isStamping);
}

bool CursorHoverCaster::TryGetMouseHoverObject(SceneObject*& hovered) {
    EventSystem::RaycastAll(Input::MousePosition(), m_results);
    // The first hit is the one that counts. An empty list gives null, which also overwrites
    // whatever the caller had in hovered. The return value tests the pointer and not the list, so
    // a hit whose object comes out null is reported as no hover.
    hovered = m_results.empty() ? nullptr : m_results.front().object.Get();
    return hovered != nullptr;
}

}  // namespace Marlo::UI
