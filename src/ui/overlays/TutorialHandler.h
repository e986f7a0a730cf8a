#pragma once

#include <string>
#include <utility>

#include "engine/input/PointerHandlers.h"
#include "services/input/InputEvents.h"

namespace Marlo::UI {

/// A place that a tutorial points at. It takes one tap for each showing.
class TutorialTarget : public Component, public IPointerClickHandler {
public:
    Action ClickEvent;

    void Show(Action onClick);
    void Hidden() { Owner().SetActive(false); }
    void OnPointerClick(const PointerEventData&) override { std::exchange(ClickEvent, {})(); }
};

/// The hint to look around, which stays until the player drags or turns the device.
class TutorialDrag360 : public Component {
public:
    static constexpr float kEplision = 0.01f;

    Action DragEvent;

    void Show(Action onDone);
    void Hidden();
    void OnDrag(const Inputs::DragEvent&) { InvokeDragEvent(); }
    void OnMotionMove(const MotionEvent& event);
    void InvokeDragEvent() { std::exchange(DragEvent, {})(); }
};

/// The two tutorials: looking around, and using the notebook for the first painting.
class TutorialHandler : public Component {
public:
    std::string OS_NeighborYellow_Start;  ///< Said when the notebook has opened.
    bool IsRunning = false;               ///< The painting tutorial has been started.

    void Init();
    /// Has the player open and close the notebook, and then points at the painting.
    void ShowMainPainting();
    void HiddenMainPainting() { m_paint->Hidden(); }
    /// Saves that it has been seen, once the player has looked around.
    void ShowDrag360(Action onComplete = {});
    /// Whether its mask takes every tap but the one on what it points at.
    bool IsBlocking() const { return m_mask && m_mask->IsActive(); }

    static void Reflect(TypeBuilder<TutorialHandler>& type);

protected:
    void OnDestroy() override;

private:
    void OnNotebookTapped();
    void OnCloseTapped();
    void PointAtPainting();

    Ref<SceneObject> m_mask;
    Ref<TutorialTarget> m_rightDown;
    Ref<TutorialTarget> m_rightTop;
    Ref<TutorialDrag360> m_drag;
    Ref<TutorialTarget> m_paint;
};

}  // namespace Marlo::UI
