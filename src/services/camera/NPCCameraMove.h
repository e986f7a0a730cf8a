#pragma once

#include <optional>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Marlo::Controllers {

struct NPCCameraOverride {
    bool IsCameraZoom = true;
    bool IsOverrideSpeed = false;
    float OverrideFocusSpeed = 25;  ///< Degrees a second.

    static void Reflect(TypeBuilder<NPCCameraOverride>& type);
};

/// What a camera move needs to know of the NPC that it goes to.
class INPCCameraTarget {
public:
    virtual ~INPCCameraTarget() = default;
    virtual Transform& LookAtPos() const = 0;
    virtual std::optional<NPCCameraOverride> TryGetCameraOverride() const = 0;
};

class CameraMove {
public:
    Tween ActiveTween() const { return m_activeTween; }

protected:
    explicit CameraMove(Tween tween) : m_activeTween(tween) {}

    Tween m_activeTween;
};

/// The turn and zoom towards a tapped NPC. Its puzzle or cinema appears at the "move end", while the camera still
/// moves.
class NPCCameraMove : public CameraMove {
public:
    static NPCCameraMove GenerateByClick(const INPCCameraTarget& clickNPC);
    /// For a puzzle that is played over the room: it zooms out instead.
    static NPCCameraMove GeneratePanoramicPuzzleClick(const INPCCameraTarget& clickNPC);

    float GetMoveEndTime() const { return m_moveEndTime; }
    float GetMoveEndDuration() const { return m_moveEndDuration; }

    NPCCameraMove& OnMoveStart(Action callback);
    NPCCameraMove& OnMoveStart(Tween tween);
    NPCCameraMove& OnMoveEnd(Action callback);
    NPCCameraMove& OnMoveEnd(Tween tween);
    void Play() const { m_activeSequence.Play(); }

private:
    NPCCameraMove(const INPCCameraTarget& npc, Sequence sequence, float targetFOV);

    Sequence m_activeSequence;
    float m_moveEndTime = 0;
    float m_moveEndDuration = 0;
};

}  // namespace Marlo::Controllers
