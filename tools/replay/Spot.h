#pragma once

#include <optional>
#include <string>

#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"

namespace Replay {

/// A place that a step names.
///
///     640,360         a screen pixel, from the bottom left
///     Shelf/Jar       the middle of an object's collider, or else of its rectangle
///     Jar@20,-5       a point in the object's own space
///     Jar@25%,80%     a point in its rectangle, from the bottom left
///     @20,-5          the same on the object of the place before
///     gui:Log in      the control of the immediate-mode GUI with that caption
class Spot {
public:
    /// Throws for bad text.
    explicit Spot(const std::string& text, const Spot* previous = nullptr);

    const std::string& Text() const { return m_text; }
    /// Null for a screen pixel, and while no such object is active.
    Engine::SceneObject* FindObject() const;
    /// None unless it names a control that is there.
    std::optional<Engine::Gui::Control> FindControl() const;
    /// None while the object is not active, or lies behind its camera. It may be off the screen.
    std::optional<Engine::Vec2> Locate() const;
    /// Degrees right and up from the middle of its camera's view; none without an object and a camera.
    std::optional<Engine::Vec2> Bearing() const;

private:
    void ReadOffset(std::string text);
    Engine::Vec3 WorldPoint(const Engine::SceneObject& object) const;

    std::string m_text;
    std::string m_path;  ///< Empty for a screen pixel.
    std::optional<Engine::Vec2> m_offset;
    bool m_isPercent = false;
};

bool IsOnScreen(Engine::Vec2 point);

}  // namespace Replay
