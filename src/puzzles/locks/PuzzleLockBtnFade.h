#pragma once

#include <span>

#include "services/Marlo.h"

namespace Engine {
class Image;
}

namespace Marlo::Puzzles {

/// Times are seconds, and values alphas.
struct LockBtnFadeData {
    float StartTime = 0;
    float Delay = 0;
    float Duration = 0;
    float StartValue = 0;
    float EndValue = 0;
};

struct LockBtnFadeAction {
    bool IsCompleted = false;
    LockBtnFadeData ButtonData;
    Ref<Image> TargetImage;
    Action OnCompleted;
};

/// Works out the alpha of each fade.
struct LockBtnFadeJob {
    std::span<const LockBtnFadeData> Datas;
    float CurrentTime = 0;
    std::span<float> CurrentAlpha;

    void Execute(std::size_t index) const;
};

/// Runs the fades of the lock buttons below it, also while it is hidden.
class PuzzleLockBtnFade : public Component {
public:
    void AddFadeEvent(Image& targetImage, float start, float end, float duration, float delay, Action onCompleted);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Step();

    std::vector<LockBtnFadeAction> m_lockFadeBtn;
};

}  // namespace Marlo::Puzzles
