#pragma once

#include "services/Marlo.h"

namespace Engine {
class Image;
}

namespace Marlo::UI {

class MaskHandler;

/// The close-up of the keeper's brush, which grows while the screen fades to black. On the way it unlocks and
/// hides the notebook that it lies in.
class ZodiBrushHandler : public Component {
public:
    void Show(Action onComplete);
    /// What the brush must be scaled by to fit the screen by `m_MatchWidthOrHeight`, whatever its canvas does.
    float GetFittingScale() const;

    static void Reflect(TypeBuilder<ZodiBrushHandler>& type);

private:
    static constexpr float kLogBase = 2;

    Routine Play(Action onComplete);

    Ref<MaskHandler> m_frontMask;
    Ref<MaskHandler> m_backMask;
    Ref<Image> m_brash;
    float m_delayDoScale = 3.6f;
    float m_delayShow = 2;
    float m_delayDestory = 2;
    float m_timeShow = 4;
    float m_MatchWidthOrHeight = 0;
};

}  // namespace Marlo::UI
