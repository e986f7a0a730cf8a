#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Clickable.h"
#include "game/npc/NPCLooks.h"
#include "game/npc/NPCSetting.h"
#include "services/input/CursorHover.h"
#include "services/input/EventTriggerBehaviourBase.h"

namespace Engine {
class Texture2D;
}

namespace Marlo::Common {
class DynamicTexture;
}

namespace Marlo::NPCs {

class NPCHandler;
class NPCPerformBase;

using NPCEvent = ContentEvent<NPCHandler*>;

/// A thought that comes between the camera's turn to an NPC and what the tap does.
class NPCClickEventDelayOS : public Component {
public:
    std::string Key;

    void Show(Action onDone) const;

    static void Reflect(TypeBuilder<NPCClickEventDelayOS>& type);
};

/// An NPC in its scene: it passes taps on to `NPCManager`, and shows the look that fits its state.
class NPCHandler : public Component,
                   public IClickable,
                   public ICursorHoverable,
                   public INPCCameraTarget,
                   public IClickSource {
public:
    bool LookAtNPC = true;  ///< A tap turns the camera to it.
    HoverObjectType NPCHoverOverride = HoverObjectType::Unknown;

    const std::string& Key() const { return m_key; }
    /// Taps are refused while one is being carried out, and while a thought cools down.
    bool Lock() const { return m_isLocked; }
    void SetLock(bool isLocked) { m_isLocked = isLocked; }
    bool CD() const { return m_isCoolingDown; }
    void TriggerCoolDown(float seconds, Action onCooled);

    void Show(Chapter chapter, NPCState state, const NPCStep* step);
    /// Runs the click performers of the present look.
    void ShowEffect();
    void PlayAnimation();
    /// Pastes a finished painting onto it.
    void RefreshNPCDynamicTextures(const std::shared_ptr<Texture2D>& texture);
    /// Whether it has looks for that puzzle in that chapter.
    bool CheckPassPuzzle(Chapter chapter, const std::string& puzzleKey) const;

    void OnClick() override;
    HoverObjectType GetHoverType(SceneObject* hovered) const override;
    Transform& LookAtPos() const override;
    std::optional<NPCCameraOverride> TryGetCameraOverride() const override;
    EventType ClickEventType() const override { return EventType::NPCClicked; }
    void AddClickListener(Action listener) override { m_onClickPerform.Add(std::move(listener)); }

    static void Reflect(TypeBuilder<NPCHandler>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    std::string m_key;  ///< Empty: it is only scenery.
    ContentEvent<> m_onClickPerform;

private:
    const NPCActiveInfo* FindLooks(Chapter chapter) const;
    void ShowStep(const NPCActiveInfo& looks, NPCState state, const NPCStep& step);
    void ShowPuzzle(const NPCActiveInfo& looks, const NPCActivePuzzleInfo& puzzle, NPCState state);
    void ShowGroup(const NPCActiveGroup* shown);
    void RefreshActiveParts();

    ContentEvent<> m_onFocusNPC;  ///< After the camera has turned.
    NPCEvent m_onClickNPCEvent;
    std::vector<NPCActiveInfo> m_checkers;
    std::vector<NPCCameraOverrideInfo> m_cameraOverrideInfos;
    std::vector<Ref<NPCActiveGroup>> m_activeGroups;
    std::vector<Ref<NPCPerformBase>> m_npcPerformers;
    std::vector<Ref<DynamicTexture>> m_dynamicTexs;
    Ref<NPCClickEventDelayOS> m_delayOS;
    Ref<NPCLookAtPos> m_lookAtPos;
    bool m_isLocked = false;
    bool m_isCoolingDown = false;
    std::map<Chapter, const NPCActiveInfo*> m_groups;
};

}  // namespace Marlo::NPCs
