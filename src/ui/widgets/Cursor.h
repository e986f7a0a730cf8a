/*
 * Declares the data for a drawn cursor, which pairs each cursor type with a normal and a pressed
 * sprite, and a caster that finds the object under the mouse. The settings asset holds the pairs,
 * and the handler component refers to that asset and to an image. The handler declares nothing but
 * constants, reflected fields and their registration, while the caster stands apart from it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/input/RaycastResult.h"
#include "services/Marlo.h"

namespace Engine {
// Naming the classes is enough here, because the header holds them only through Ref and
// shared_ptr.
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::UI {

// What a desktop edition would draw its own pointer from. This one shows the system's.

enum class CursorType { Panoramic, Default, Look, Point, Grab, Think, Paint, Return, Move, Stamp };
// The enumerators are listed a second time for reflection, so a new one has to be added in both
// places.
REFLECT_ENUM(CursorType, Panoramic, Default, Look, Point, Grab, Think, Paint, Return, Move, Stamp)

struct CursorInfo {
    CursorType Type = CursorType::Panoramic;
    std::shared_ptr<Sprite> Default;
    std::shared_ptr<Sprite> Pressed;

    static void Reflect(TypeBuilder<CursorInfo>& type);
};

class CursorSetting : public Asset {
public:
    std::vector<CursorInfo> CursorInfos;

    static void Reflect(TypeBuilder<CursorSetting>& type);
};

class CursorHandler : public Component {
public:
    static constexpr const char* ANIM_PARAM_DRAG_BOOL = "IsDrag";
    static constexpr const char* ANIM_PARAM_LOOK_BOOL = "IsLook";
    static constexpr const char* ANIM_PARAM_THINK_BOOL = "IsThink";
    static constexpr const char* ANIM_PARAM_GRAB_BOOL = "IsGrab";
    static constexpr const char* ANIM_PARAM_ENTER_BOOL = "IsEnter";
    static constexpr const char* ANIM_PARAM_BACK_BOOL = "IsBack";
    static constexpr const char* ANIM_PARAM_PAINT_BOOL = "IsPaint";
    static constexpr const char* ANIM_PARAM_POINTING_BOOL = "IsPointing";
    static constexpr const char* ANIM_PARAM_CAM_FOCUS_BOOL = "IsCameraFocus";
    static constexpr const char* ANIM_PARAM_STAMP_BOOL = "IsStamp";

    static void Reflect(TypeBuilder<CursorHandler>& type);

private:
    Ref<Image> m_cursorImage;
    std::shared_ptr<CursorSetting> m_settings;
    float m_moveStayHideThreshold = 5;
    bool m_isLook = false;
    bool m_isThink = false;
    bool m_isGrab = false;
    bool m_isEnter = false;
    bool m_isBack = false;
    bool m_isPaint = false;
    bool m_isPointing = false;
    bool m_isStamping = false;
};

/// Finds what the mouse is over.
class CursorHoverCaster {
public:
    // Writes to hovered in both cases: the object found, or null when the result is false.
    bool TryGetMouseHoverObject(SceneObject*& hovered);

private:
    std::vector<RaycastResult> m_results;
};

}  // namespace Marlo::UI
