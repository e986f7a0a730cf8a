#pragma once

#include <map>

#include "puzzles/drag/PuzzleResultChecker.h"
#include "puzzles/framework/PuzzleBase.h"

namespace Engine {
class Canvas;
class Renderer;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzleDragableItem;

/// How a released item flies home.
struct MoveBackParameter {
    float Speed = 200;  ///< World units per second.
    Ease Curve = Ease::InSine;
    float MinCurvature = 0.2f;  ///< The bounds of the arc's height.
    float MaxCurvature = 1.5f;

    static void Reflect(TypeBuilder<MoveBackParameter>& type);
};

/// The sounds of one kind of item.
struct PuzzleDragSFXInfo {
    enum class DragSFXType { Tap, Correct, InCorrect, InCorrectBack };

    std::string ItemTag;
    std::string TapSound;
    std::string UseCorrectSound;
    std::string UseIncorrectSound;
    std::string UseIncorrectBackSound;  ///< When it lands at home after a wrong drop.

    const std::string& GetSound(DragSFXType type) const;

    static void Reflect(TypeBuilder<PuzzleDragSFXInfo>& type);
};

/// What the handler keeps about one item.
struct PuzzleDragItemData {
    Ref<Transform> m_transformCache;
    Vec3 m_originPosition{0};  ///< Its home, in the world.
    Vec3 m_originScale{1};
    Tween m_backTween;
    Tween m_scaleTween;
    Ref<SceneObject> m_originParent;  ///< Set while it is lifted.
    int m_siblingIndex = 0;
};

struct KitchenItemData : PuzzleDragItemData {};

struct LayerData {
    int sortingOrder = 0;
    int layerID = 0;
};

/// The base of the drag-and-drop puzzles. It lifts the held item above everything, judges where it is let go, and
/// flies it home. An item never stays where it is dropped: the trigger's event changes the picture.
class PuzzleDragHandler : public PuzzleBase {
public:
    static void Reflect(TypeBuilder<PuzzleDragHandler>& type);

protected:
    using DragSFXType = PuzzleDragSFXInfo::DragSFXType;

    PuzzleDragHandler() = default;

    void OnCreate() override;
    /// Takes charge of the items and triggers below it.
    void OnStart() override;
    virtual void HoldItem(PuzzleDragableItem& item);
    virtual void ReleaseItem(PuzzleDragableItem& item, Action onAnimComplete);

    /// Makes the item's present place its home. True for an item that was not known yet.
    bool Register(PuzzleDragableItem& item);
    /// The trigger that would take the item if it were let go now.
    PuzzleTrigger* DropTarget(const PuzzleDragableItem& item) const;
    /// For a kind that does not end with its last correct drop.
    void DetachResultChecker();
    void SetItemLayerForeground(PuzzleDragItemData& data);
    /// Also restores the sorting of every other item that was ever lifted.
    void ResetItemLayer(PuzzleDragItemData& data);
    void PlayItemSFX(const std::string& itemTag, DragSFXType type);
    void SetActiveTrigger(PuzzleDragableItem* item, PuzzleTrigger& trigger);
    void ResetActiveTrigger(PuzzleTrigger& trigger);
    /// Made on first use, as the last child of the puzzle: the held item is drawn on it.
    Canvas& m_foregroundCanvas();

    Event<PuzzleDragableItem&> OnItemCorrect;
    PuzzleResultChecker m_resultChecker;

private:
    Tween FlyHome(const PuzzleDragItemData& data) const;

    Ref<Canvas> _foregroundCanvas;
    std::map<const PuzzleDragableItem*, KitchenItemData> m_itemDataMap;
    std::vector<std::pair<Ref<Renderer>, LayerData>> m_rendererLayerMap;
    std::vector<std::pair<Ref<Canvas>, LayerData>> m_canvasLayerMap;
    Ref<PuzzleTrigger> m_activeTrigger;
    float m_duration = 0.5f;  ///< These three are how a held item grows.
    float m_Scaling = 1.1f;
    Ease m_easeCurve = Ease::OutBounce;
    MoveBackParameter m_moveBackParam;
    Ease m_backEase = Ease::OutSine;  ///< Unused: `m_moveBackParam` has the ease.
    ContentEvent<> onAwake;
    std::vector<PuzzleDragSFXInfo> m_sfxInfos;
};

}  // namespace Marlo::Puzzles
