#pragma once

#include "engine/animation/Tween.h"
#include "painting/kit/ScreenCameraController.h"
#include "services/Marlo.h"

namespace Engine {
class TweenPath;
}  // namespace Engine

namespace TuschWerk {
class DrawingObjectController;
}  // namespace TuschWerk

namespace Marlo::Puzzles {

/// Wipes a page by drawing along an authored path with a clearing brush.
class EraserController : public Component {
public:
    ContentEvent<> m_onWrongDrawEnd;  ///< A wipe is asked for.
    ContentEvent<> m_onEraserAnimDone;
    Ref<DrawingObjectController> EraserObject;
    float Time = 2;  ///< Seconds that `Test` takes.

    void Init(ScreenCameraController& input);
    /// Without a duration above 0 it takes the path's own. Leave the tween's start and completion callbacks alone.
    Tween PlayEraserAnim(float duration = 0);
    void EraserStartLine();
    void EraserEndLine();
    void EraserAnimDone() { m_onEraserAnimDone.Invoke(); }
    void Test() { DoPath(Time); }

    static void Reflect(TypeBuilder<EraserController>& type);

private:
    Tween DoPath(float duration);
    void OnPathStarted();
    void OnPathCompleted();

    Ref<TweenPath> m_path;
};

}  // namespace Marlo::Puzzles
