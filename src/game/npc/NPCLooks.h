#pragma once

#include <string>
#include <vector>

#include "services/Chapter.h"
#include "services/Marlo.h"
#include "services/camera/NPCCameraMove.h"

namespace Engine {
class ParticleRenderer;
}  // namespace Engine

// What a scene says about an NPC: how it looks, and how the camera comes to it.
namespace Marlo::NPCs {

class NPCHandler;

/// One look of an NPC. Its handler keeps one of them active.
class NPCActiveGroup : public Component {
public:
    void Show(bool isShown) { Owner().SetActive(isShown); }
};

/// Marks the point that the camera turns to.
class NPCLookAtPos : public Component {};

/// Sparks that say "this is due now": the particles of its object or below are drawn only while a tap on its NPC moves
/// the story on, that is while its puzzle is current or its flow waits for the tap. A look that a puzzle's preview also
/// shows, from before its turn, stays quiet until then. The quiet sparks go on moving unseen, so that they draw on the
/// random numbers as they always did.
class NPCDueCue : public Component {
public:
    static void Reflect(TypeBuilder<NPCDueCue>& type);

protected:
    void OnUpdate() override;

private:
    Ref<NPCHandler> m_handler;
    Ref<ParticleRenderer> m_sparks;
    bool m_isDue = false;  ///< Read by the walkthroughs.
};

/// Two looks of a thing that an item changes, as a picture under a sheet that comes off once its pigment is got: the
/// first while the notebook lacks the item, the second once it holds it, also when a game goes on from a save.
class ItemLooks : public Component {
public:
    static void Reflect(TypeBuilder<ItemLooks>& type);

protected:
    void OnUpdate() override;

private:
    std::string m_itemKey;
    Ref<SceneObject> m_without;
    Ref<SceneObject> m_with;
};

struct NPCActivePuzzleInfo {
    std::string PuzzleKey;
    Ref<NPCActiveGroup> Current;
    Ref<NPCActiveGroup> After;

    static void Reflect(TypeBuilder<NPCActivePuzzleInfo>& type);
};

struct NPCActiveInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;  ///< `Unknown` serves every chapter without an entry.
    Ref<NPCActiveGroup> Default;
    std::vector<NPCActivePuzzleInfo> Puzzles;

    const NPCActivePuzzleInfo* FindPuzzle(const std::string& puzzleKey) const;

    static void Reflect(TypeBuilder<NPCActiveInfo>& type);
};

struct NPCCameraOverridePuzzleInfo {
    std::string PuzzleKey;
    NPCCameraOverride Current;
    NPCCameraOverride After;

    static void Reflect(TypeBuilder<NPCCameraOverridePuzzleInfo>& type);
};

struct NPCCameraOverrideInfo {
    bool IsActive = false;
    Chapter ActiveChapter = Chapter::Unknown;
    NPCCameraOverride Default;
    std::vector<NPCCameraOverridePuzzleInfo> Puzzles;  ///< The last one decides.

    static void Reflect(TypeBuilder<NPCCameraOverrideInfo>& type);
};

struct NPCStateTrigger_ActiveParam {
    Ref<SceneObject> Target;
    bool Active = true;

    static void Reflect(TypeBuilder<NPCStateTrigger_ActiveParam>& type);
};

/// Switches a list of objects on and off.
class NPCStateTrigger {
public:
    void Trigger() const;

    static void Reflect(TypeBuilder<NPCStateTrigger>& type);

private:
    std::vector<NPCStateTrigger_ActiveParam> m_activeGameobjects;
};

}  // namespace Marlo::NPCs
