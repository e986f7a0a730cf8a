#pragma once

#include <memory>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
class Bloom;
class BloomSettings;
}  // namespace Engine

namespace Marlo::Puzzles {

struct PercentageEvent {
    float Percentage = 0;  ///< A share in [0, 1].
    ContentEvent<> Event;

    static void Reflect(TypeBuilder<PercentageEvent>& type);
};

/// Takes the puzzle camera's look from one setting to another, a step at each `Change`.
class PostProcessTransfer : public Component {
public:
    std::shared_ptr<BloomSettings> From;
    std::shared_ptr<BloomSettings> To;

    /// Raises the events whose share is reached, and the completion at every call from the last step on.
    void Change();
    void SetChangeLock(bool isLocked) { m_changeLock = isLocked; }

    static void Reflect(TypeBuilder<PostProcessTransfer>& type);

protected:
    /// The look starts at `From` again, though the share is kept.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Blend(BloomSettings& look) const;

    ContentEvent<> m_onComplete;
    std::vector<PercentageEvent> m_percentageEvents;
    std::size_t m_perEventPtr = 0;
    std::shared_ptr<BloomSettings> m_settingCache;
    int m_blendTimes = 10;
    float m_ratio = 0;
    Ref<Bloom> m_postPuzzleCamera;
    bool m_changeLock = false;
};

}  // namespace Marlo::Puzzles
