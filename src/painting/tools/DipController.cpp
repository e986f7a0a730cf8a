/*
 * Runs the dipping animation and reports its progress to the actions given to Init. TriggerDip
 * starts the animation through a content event, and the clip answers with its start and end
 * events, which also keep m_isPlaying up to date for Interrupt. Init has to come first, and once,
 * since it adds listeners and removes none.
 */
#include "painting/tools/DipController.h"

#include <utility>

#include "engine/canvas/Image.h"
#include "engine/input/PointerEventData.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "services/util/AnimationEventReciever.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(DipTrigger, Component);

void DipTrigger::OnPointerClick(const PointerEventData&) {
    if (PaintController) {
        PaintController->TriggerDip(GetTransform());
    }
}

void DipController::Init(Action onStart, Action onEnd, Action onInterrupt) {
    m_onDipStart.Add(std::move(onStart));
    m_onDipEnd.Add(std::move(onEnd));
    m_onDipInterrupt.Add(std::move(onInterrupt));
    m_onDipStart.Add({this, [this] { m_isPlaying = true; }});
    m_onDipEnd.Add({this, [this] { m_isPlaying = false; }});

    // The receiver is searched for among inactive children too, and one must exist, as the result
    // is used unchecked.
    auto& receiver = *GetComponentInChildren<AnimationEventReciever>(Inactive::Include);
    receiver.AddListener(DIP_START, {this, [this] { m_onDipStart.Invoke(); }});
    receiver.AddListener(DIP_END, {this, [this] { m_onDipEnd.Invoke(); }});
}

void DipController::TriggerDip(const Transform& point) {
    // The hand is put on the given point before the animation is asked for, so the dip plays
    // there.
    GetTransform().SetPosition(point.Position());
    m_triggerDipAnimation.Invoke();
}

void DipController::Interrupt() {
    // The flag is cleared before the event goes out, so one dip reports at most one interruption,
    // even if a listener calls Interrupt again. The interrupt animation below is asked for whether
    // or not a dip was running.
    if (std::exchange(m_isPlaying, false)) {
        m_onDipInterrupt.Invoke();
    }
    m_interruptDipAnimation.Invoke();
}

Image* DipController::BrushNib() const { return GetComponentInChildren<Image>(Inactive::Include); }

REGISTER_TYPE(DipController, Component);

void DipController::Reflect(TypeBuilder<DipController>& type) {
    type.Field("m_triggerDipAnimation", &DipController::m_triggerDipAnimation)
        .Field("m_interruptDipAnimation", &DipController::m_interruptDipAnimation)
        .Operation("Interrupt", &DipController::Interrupt);
}

}  // namespace Marlo::Puzzles
