/*
 * Fades images for the buttons, which queue a fade with a callback. On each update `Step` takes a
 * snapshot of the queue, has a job work out the alphas, applies them in queue order, and drops the
 * fades that have reached their end.
 */
#include "puzzles/locks/PuzzleLockBtnFade.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/system/JobHandle.h"
#include "services/events/UpdateManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleLockBtnFade, Component);

void LockBtnFadeJob::Execute(std::size_t index) const {
    const LockBtnFadeData& fade = Datas[index];
    // With a delay of 0.3 and a duration of 0.4, 0.5 s after the start gives (0.5 - 0.3) / 0.4 =
    // 0.5. During the delay it is negative and is clamped to 0.
    const float progress = (CurrentTime - fade.StartTime - fade.Delay) / fade.Duration;
    // A zero duration gives 0 / 0 just as the delay ends; that NaN counts as finished.
    CurrentAlpha[index] = std::lerp(fade.StartValue, fade.EndValue, std::isnan(progress) ? 1 : Clamp01(progress));
}

void PuzzleLockBtnFade::OnCreate() { UpdateManager::RegisterUpdate({this, &PuzzleLockBtnFade::Step}); }

void PuzzleLockBtnFade::OnDestroy() { UpdateManager::UnregisterUpdate({this, &PuzzleLockBtnFade::Step}); }

void PuzzleLockBtnFade::AddFadeEvent(Image& targetImage, float start, float end, float duration, float delay,
                                     Action onCompleted) {
    m_lockFadeBtn.push_back({false, {Time::Now(), delay, duration, start, end}, &targetImage, std::move(onCompleted)});
}

void PuzzleLockBtnFade::Step() {
    std::vector<LockBtnFadeData> fades;
    std::ranges::transform(m_lockFadeBtn, std::back_inserter(fades), &LockBtnFadeAction::ButtonData);
    std::vector<float> alphas(fades.size());
    const LockBtnFadeJob job{fades, Time::Now(), alphas};
    JobHandle::Schedule(fades.size(), [&job](std::size_t index) { job.Execute(index); }).Complete();

    // By index, because a callback may add a fade.
    for (std::size_t index = 0; index < alphas.size(); ++index) {
        m_lockFadeBtn[index].TargetImage->SetAlpha(alphas[index]);
        // An exact comparison works because `std::lerp` returns the end value itself at 1.
        if (alphas[index] == fades[index].EndValue) {
            m_lockFadeBtn[index].IsCompleted = true;
            m_lockFadeBtn[index].OnCompleted();
        }
    }
    // Erased only after the loop, so that the indices keep matching `alphas`.
    std::erase_if(m_lockFadeBtn, [](const LockBtnFadeAction& action) { return action.IsCompleted; });
}

}  // namespace Marlo::Puzzles
