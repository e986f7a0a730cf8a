/*
 * Blends the puzzle camera's bloom from one set of settings to another, one step for each call of
 * Change. OnEnable must come first, as it makes the working copy and sorts the events. Neither
 * OnEnable nor OnDisable resets m_ratio or m_perEventPtr, so progress outlasts a pause.
 */
#include "painting/puzzles/PostProcessTransfer.h"

#include <algorithm>

#include "engine/render/Bloom.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/Camera.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::Puzzles {

void PostProcessTransfer::OnEnable() {
    m_postPuzzleCamera = &PuzzleManager::I()->PuzzleCamera()->Owner().GetOrAddComponent<Bloom>();
    // Blend writes to this clone, so From remains the fixed starting point for each step.
    m_settingCache = From->Clone();
    m_postPuzzleCamera->Settings = m_settingCache;
    m_postPuzzleCamera->SetEnabled(true);
    // Change stops at the first event not yet reached, so the order must be ascending.
    std::ranges::sort(m_percentageEvents, {}, &PercentageEvent::Percentage);
}

void PostProcessTransfer::OnDisable() {
    if (m_postPuzzleCamera) {
        m_postPuzzleCamera->SetEnabled(false);
    }
}

void PostProcessTransfer::Change() {
    if (m_changeLock) {
        return;
    }
    // With m_blendTimes at 4, each call adds 0.25 and the fourth reaches 1.
    m_ratio = Clamp01(m_ratio + 1.f / m_blendTimes);
    Blend(*m_postPuzzleCamera->Settings);
    // One step may pass several events: going from 0.25 to 0.5 fires those at 0.3 and 0.4. The
    // index moves on before Invoke, so none fires twice.
    while (m_perEventPtr < m_percentageEvents.size() && m_ratio >= m_percentageEvents[m_perEventPtr].Percentage) {
        m_percentageEvents[m_perEventPtr++].Event.Invoke();
    }
    if (m_ratio >= 1) {
        m_onComplete.Invoke();
    }
}

void PostProcessTransfer::Blend(BloomSettings& look) const {
    const auto blend = [&](auto field) { look.*field = Lerp(*From.*field, *To.*field, m_ratio); };
    blend(&BloomSettings::BloomThreshold);
    blend(&BloomSettings::BloomIntensity);
    blend(&BloomSettings::BloomTint);
    blend(&BloomSettings::VignetteBeginRadius);
    blend(&BloomSettings::VignetteExpandRadius);
    blend(&BloomSettings::VignetteColor);
    blend(&BloomSettings::Contrast);
    blend(&BloomSettings::Brightness);
    // Blended as Color and then converted back, as this field is stored as Color32.
    look.ColorizeColor = Color32::From(Lerp(From->ColorizeColor.ToColor(), To->ColorizeColor.ToColor(), m_ratio));
}

void PercentageEvent::Reflect(TypeBuilder<PercentageEvent>& type) {
    type.Field("Percentage", &PercentageEvent::Percentage).Field("Event", &PercentageEvent::Event);
}

REGISTER_TYPE(PostProcessTransfer, Component);

void PostProcessTransfer::Reflect(TypeBuilder<PostProcessTransfer>& type) {
    type.Field("From", &PostProcessTransfer::From)
        .Field("To", &PostProcessTransfer::To)
        .Field("m_onComplete", &PostProcessTransfer::m_onComplete)
        .Field("m_percentageEvents", &PostProcessTransfer::m_percentageEvents)
        .Field("m_blendTimes", &PostProcessTransfer::m_blendTimes)
        .Field("m_changeLock", &PostProcessTransfer::m_changeLock)
        .Operation("Change", &PostProcessTransfer::Change)
        .Operation("SetChangeLock", &PostProcessTransfer::SetChangeLock);
}

}  // namespace Marlo::Puzzles
