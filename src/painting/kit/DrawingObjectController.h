/*
 * Declares a component that draws by its own movement, driven by the engine's updates. Init must
 * be called once before it draws, and SetStatus merely stores a flag that the next OnUpdate acts
 * on.
 */
#pragma once

#include "painting/kit/ScreenCameraController.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

/// Draws a silent line wherever its object goes, while `IsEnabled`.
class DrawingObjectController : public Component {
public:
    int LineId = 0;
    Ref<TuschWerk::LineConfig> LineConfig;
    Ref<TuschWerk::ScreenCameraController> ScreenCameraController;
    bool IsEnabled = true;

    void Init();
    void SetStatus(bool isEnabled) { IsEnabled = isEnabled; }

    static void Reflect(TypeBuilder<DrawingObjectController>& type);

protected:
    void OnUpdate() override;

private:
    bool m_isInitialized = false;
    bool m_wasEnabled = false;
};

}  // namespace TuschWerk
