#pragma once

#include <memory>
#include <vector>

#include "engine/system/JobHandle.h"
#include "services/Marlo.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Marlo::Common {

/// One looping sprite sheet. A `SimpleSpriteAnimationsHandler` above it plays it, from the values here.
class SimpleSpriteAnimation : public Component {
public:
    int CurrentIndex = 0;
    float TimeCount = 0;    ///< Seconds since the last change of frame.
    float TargetDelta = 0;  ///< Seconds for each frame.

    int SpriteSheetLength() const { return static_cast<int>(m_sprites.size()); }
    void UpdateSprite(int index);

    static void Reflect(TypeBuilder<SimpleSpriteAnimation>& type);

protected:
    void OnCreate() override;

private:
    std::vector<std::shared_ptr<Sprite>> m_sprites;
    float m_fps = 3;
    Ref<SpriteRenderer> m_renderer;
};

/// The running values of a group of sheets, one slot each.
struct SpriteLoopJob {
    std::vector<int> CurrentIndex;
    std::vector<float> TimeCount;
    std::vector<float> TargetDelta;
    std::vector<int> SheetLength;
    float DeltaTime = 0;

    void Execute(std::size_t slot);
};

/// Advances all sheets below it in one parallel job, whose result it shows in the next frame.
class SimpleSpriteAnimationsHandler : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { m_handle.Complete(); }

private:
    std::vector<Ref<SimpleSpriteAnimation>> m_animations;
    SpriteLoopJob m_job;
    bool m_isJobInFlight = false;
    JobHandle m_handle;
};

}  // namespace Marlo::Common
