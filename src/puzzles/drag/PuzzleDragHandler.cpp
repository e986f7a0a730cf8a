/*
 * Runs a drag from hold to landing. On start it subscribes to the items and triggers below it; the
 * triggers then keep one active trigger up to date while items report being held and released. A
 * hold lifts the item onto a foreground canvas, and a release compares it with the active trigger
 * and always starts a flight home. The item's old parent and sorting come back only when that
 * flight completes. The stored parent doubles as the mark that an item is lifted.
 */
#include "puzzles/drag/PuzzleDragHandler.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Renderer.h"
#include "puzzles/drag/PuzzleDragableItem.h"
#include "puzzles/drag/PuzzleTrigger.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDragHandler, PuzzleBase);

namespace {

constexpr int FOREGROUND_ORDER = 255;

// Renderers and canvases name their sorting layer differently; these overloads let the templates
// below serve both.
int& LayerOf(Renderer& renderer) { return renderer.SortingLayerId; }
int& LayerOf(Canvas& canvas) { return canvas.SortingLayer; }

template <class T>
using StoredLayers = std::vector<std::pair<Ref<T>, LayerData>>;

/// Sorts every `T` of the item with the foreground, and remembers how it was sorted at first.
template <class T>
void Lift(const SceneObject& item, const Canvas& foreground, StoredLayers<T>& stored) {
    for (T* part : item.GetComponentsInChildren<T>()) {
        // Only the first sorting seen is stored, and entries are never removed, so a later lift
        // can't record the foreground's values as the part's own.
        if (std::ranges::none_of(stored, [part](const auto& entry) { return entry.first == part; })) {
            stored.emplace_back(part, LayerData{part->SortingOrder, LayerOf(*part)});
        }
        LayerOf(*part) = foreground.SortingLayer;
        part->SortingOrder = foreground.SortingOrder;
    }
}

template <class T>
void Restore(const StoredLayers<T>& stored) {
    for (const auto& [part, layer] : stored) {
        if (part) {
            LayerOf(*part) = layer.layerID;
            part->SortingOrder = layer.sortingOrder;
        }
    }
}

}  // namespace

const std::string& PuzzleDragSFXInfo::GetSound(DragSFXType type) const {
    switch (type) {
        case DragSFXType::Correct:
            return UseCorrectSound;
        case DragSFXType::InCorrect:
            return UseIncorrectSound;
        case DragSFXType::InCorrectBack:
            return UseIncorrectBackSound;
        case DragSFXType::Tap:
            // Leaves the switch for the return below, so a value outside the enum still yields a
            // valid reference.
            break;
    }
    return TapSound;
}

void PuzzleDragHandler::OnCreate() {
    PuzzleBase::OnCreate();
    m_resultChecker.CompletedEvent.Add({this, &PuzzleDragHandler::OnCompleted});
    onAwake.Invoke();
}

// The object and method pair must match the one added in OnCreate, or the subscription would stay.
void PuzzleDragHandler::DetachResultChecker() {
    m_resultChecker.CompletedEvent.Remove({this, &PuzzleDragHandler::OnCompleted});
}

void PuzzleDragHandler::OnStart() {
    // Inactive items and triggers are included, so those that are shown later already have their
    // listeners.
    for (PuzzleDragableItem* item : GetComponentsInChildren<PuzzleDragableItem>(Inactive::Include)) {
        item->HoldItemEvent.Add({this, &PuzzleDragHandler::HoldItem});
        item->ReleaseItemEvent.Add({this, &PuzzleDragHandler::ReleaseItem});
        item->RegisterEvent.Add({this, &PuzzleDragHandler::Register});
        Register(*item);
    }
    for (PuzzleTrigger* trigger : GetComponentsInChildren<PuzzleTrigger>(Inactive::Include)) {
        trigger->SetActiveTriggerEvent.Add({this, &PuzzleDragHandler::SetActiveTrigger});
        trigger->ResetActiveTriggerEvent.Add({this, &PuzzleDragHandler::ResetActiveTrigger});
    }
}

bool PuzzleDragHandler::Register(PuzzleDragableItem& item) {
    // A known item keeps its entry, with its tweens and lifted state; only its home position and
    // scale are renewed. The scale is taken as it is now, so registering an item while it is
    // enlarged makes the larger size its normal one.
    const auto [entry, isNew] = m_itemDataMap.try_emplace(&item);
    PuzzleDragItemData& data = entry->second;
    data.m_transformCache = &item.GetTransform();
    data.m_originPosition = item.GetTransform().Position();
    data.m_originScale = item.GetTransform().LocalScale();
    return isNew;
}

void PuzzleDragHandler::HoldItem(PuzzleDragableItem& item) {
    if (!m_itemDataMap.contains(&item)) {
        // Registers before the scale tween starts, so that the size on record is the resting one.
        Register(item);
        Log::Info("Not register item, but it's now registered!");
    }
    PuzzleDragItemData& data = m_itemDataMap.at(&item);
    PlayItemSFX(item.ItemTag(), DragSFXType::Tap);
    // Killing a flight that is still under way puts the item at its home through the OnKill
    // callback in FlyHome; the item then moves itself back to the pointer.
    data.m_backTween.Kill();
    data.m_scaleTween.Kill();
    data.m_scaleTween = Tweens::Scale(item.GetTransform(), Vec3(m_Scaling), m_duration).SetEase(m_easeCurve);
    SetItemLayerForeground(data);
}

void PuzzleDragHandler::ReleaseItem(PuzzleDragableItem& item, Action onAnimComplete) {
    if (!m_itemDataMap.contains(&item)) {
        Log::Error("Release a item that didn't hold.");
        return;
    }
    PuzzleDragItemData& data = m_itemDataMap.at(&item);
    PuzzleTrigger* target = DropTarget(item);
    // Runs at the end of the flight, when the active trigger may have changed, so the verdict and
    // the tag are captured now. Holding data by reference works because a std::map entry doesn't
    // move when others are added. The item's own callback comes first, while it is still on the
    // foreground canvas.
    const auto land = [this, &data, onAnimComplete, isCorrect = target != nullptr, tag = item.ItemTag()] {
        onAnimComplete();
        ResetItemLayer(data);
        if (!isCorrect) {
            PlayItemSFX(tag, DragSFXType::InCorrectBack);
        }
    };
    data.m_backTween.Kill();
    data.m_backTween = FlyHome(data).OnComplete({this, land});
    data.m_scaleTween.Kill();
    // The size snaps back at once; only the position is animated on the way home.
    item.GetTransform().SetLocalScale(data.m_originScale);

    if (!target) {
        PlayItemSFX(item.ItemTag(), DragSFXType::InCorrect);
        return;
    }
    // The flight is already set up from the drop point here, so whatever the trigger's event
    // changes comes after its start was read.
    m_resultChecker.Check(*target);
    target->OnTrigger();
    PlayItemSFX(item.ItemTag(), DragSFXType::Correct);
    OnItemCorrect.Invoke(item);
}

Tween PuzzleDragHandler::FlyHome(const PuzzleDragItemData& data) const {
    Transform& transform = *data.m_transformCache;
    const Vec3 home = data.m_originPosition;
    const float height = Random::Range(m_moveBackParam.MinCurvature, m_moveBackParam.MaxCurvature);
    // Depth is left out of the distance, and the time follows from it: at the default speed of
    // 200, a drop 50 units away takes 0.25 seconds to fly home.
    const float distance = glm::distance(Vec2(transform.Position()), Vec2(home));
    // A flight that is cut short still ends exactly at home, so the item can't be left hanging in
    // mid-air.
    return Tweens::Jump(transform, home, height, 1, distance / m_moveBackParam.Speed)
        .SetEase(m_moveBackParam.Curve)
        .OnKill({&transform, [&transform, home] { transform.SetPosition(home); }});
}

PuzzleTrigger* PuzzleDragHandler::DropTarget(const PuzzleDragableItem& item) const {
    // The tag is compared again because the active trigger may have been set by another item than
    // the one being released.
    return m_activeTrigger && m_activeTrigger->TargetItemTag == item.ItemTag() ? m_activeTrigger.Get() : nullptr;
}

void PuzzleDragHandler::SetActiveTrigger(PuzzleDragableItem* item, PuzzleTrigger& trigger) {
    // An empty tag never activates a trigger, so an item without a tag can't match a trigger
    // without one.
    if (item && !item->ItemTag().empty() && item->ItemTag() == trigger.TargetItemTag) {
        m_activeTrigger = &trigger;
    }
}

void PuzzleDragHandler::ResetActiveTrigger(PuzzleTrigger& trigger) {
    // Clears only its own entry. If the item enters B before it leaves A, the late reset from A
    // leaves B active.
    if (m_activeTrigger == &trigger) {
        m_activeTrigger = nullptr;
    }
}

Canvas& PuzzleDragHandler::m_foregroundCanvas() {
    if (!_foregroundCanvas) {
        SceneObject& object = SceneObject::Create("Foreground", &Owner());
        object.SetLayer(Owner().Layer());
        _foregroundCanvas = &object.AddComponent<Canvas>();
        _foregroundCanvas->OverrideSorting = true;
        _foregroundCanvas->SetSortingLayerName("PuzzleForeground");
        _foregroundCanvas->SortingOrder = FOREGROUND_ORDER;
    }
    return *_foregroundCanvas;
}

void PuzzleDragHandler::SetItemLayerForeground(PuzzleDragItemData& data) {
    // An item caught again in flight is still on the foreground canvas; going on would store that
    // canvas as its original parent.
    if (data.m_originParent) {
        return;
    }
    SceneObject& item = data.m_transformCache->Owner();
    Canvas& foreground = m_foregroundCanvas();
    Lift(item, foreground, m_rendererLayerMap);
    Lift(item, foreground, m_canvasLayerMap);
    // Index and parent must be read before SetParent changes both.
    data.m_siblingIndex = item.SiblingIndex();
    data.m_originParent = item.Parent();
    item.SetParent(&foreground.Owner(), Keep::World);
}

void PuzzleDragHandler::ResetItemLayer(PuzzleDragItemData& data) {
    if (!data.m_originParent) {
        return;
    }
    Restore(m_rendererLayerMap);
    Restore(m_canvasLayerMap);
    SceneObject& item = data.m_transformCache->Owner();
    // Emptying the stored parent marks the item as no longer lifted, so a second reset does
    // nothing. The sibling index counts within the parent and is therefore set after it.
    item.SetParent(std::exchange(data.m_originParent, nullptr), Keep::World);
    item.SetSiblingIndex(data.m_siblingIndex);
}

void PuzzleDragHandler::PlayItemSFX(const std::string& itemTag, DragSFXType type) {
    // A puzzle with no sound settings at all stays silent without a warning; the warning is for a
    // list that lacks this tag. If a tag is listed twice, the first entry wins.
    if (m_sfxInfos.empty()) {
        return;
    }
    const auto found = std::ranges::find(m_sfxInfos, itemTag, &PuzzleDragSFXInfo::ItemTag);
    if (found == m_sfxInfos.end()) {
        Log::Warning("Warning : Can't found item : {}'s SFX setting!", itemTag);
        return;
    }
    PraxAudioManager::I()->PlaySoundOneShotMono(found->GetSound(type));
}

void MoveBackParameter::Reflect(TypeBuilder<MoveBackParameter>& type) {
    type.Field("Speed", &MoveBackParameter::Speed)
        .Field("Curve", &MoveBackParameter::Curve)
        .Field("MinCurvature", &MoveBackParameter::MinCurvature)
        .Field("MaxCurvature", &MoveBackParameter::MaxCurvature);
}

void PuzzleDragSFXInfo::Reflect(TypeBuilder<PuzzleDragSFXInfo>& type) {
    type.Field("ItemTag", &PuzzleDragSFXInfo::ItemTag)
        .Field("TapSound", &PuzzleDragSFXInfo::TapSound)
        .Field("UseCorrectSound", &PuzzleDragSFXInfo::UseCorrectSound)
        .Field("UseIncorrectSound", &PuzzleDragSFXInfo::UseIncorrectSound)
        .Field("UseIncorrectBackSound", &PuzzleDragSFXInfo::UseIncorrectBackSound);
}

void PuzzleDragHandler::Reflect(TypeBuilder<PuzzleDragHandler>& type) {
    type.Field("m_duration", &PuzzleDragHandler::m_duration)
        .Field("m_Scaling", &PuzzleDragHandler::m_Scaling)
        .Field("m_easeCurve", &PuzzleDragHandler::m_easeCurve)
        .Field("m_moveBackParam", &PuzzleDragHandler::m_moveBackParam)
        .Field("m_backEase", &PuzzleDragHandler::m_backEase)
        .Field("m_resultChecker", &PuzzleDragHandler::m_resultChecker)
        .Field("onAwake", &PuzzleDragHandler::onAwake)
        .Field("m_sfxInfos", &PuzzleDragHandler::m_sfxInfos);
}

}  // namespace Marlo::Puzzles
