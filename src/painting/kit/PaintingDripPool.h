#pragma once

#include <vector>

#include "framework/pools/ObjectPool.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class ParticleRenderer;
class ParticleSystem;
}  // namespace Engine

namespace TuschWerk {

class CanvasController;

struct BrushContext;

/// One drip: particles that are drawn into the back layer each frame, and so leave a trail.
class PaintingParticlePlayer : public Component {
public:
    void Init(const BrushContext& context, Color color);
    /// Ends the drip and returns it to its canvas.
    void ResetPlayer();

protected:
    void OnLateUpdate() override;

private:
    Ref<ParticleSystem> m_particleSys;
    Ref<ParticleRenderer> m_renderer;
    Ref<CanvasController> m_paintController;
    bool m_rendering = false;
};

/// The drips of one canvas.
class PaintingDripPool : public ObjectPool<PaintingParticlePlayer> {
public:
    static constexpr int DEFAULT_SPAWN_SIZE = 2;

    int MaxInitializeCount = DEFAULT_SPAWN_SIZE;

    PaintingDripPool(PaintingParticlePlayer& drip, SceneObject& parent);

    PaintingParticlePlayer* Get() final;
    void Recycle(PaintingParticlePlayer& drip) final;
    /// Ends every drip that is running.
    void ClearAll();

private:
    std::vector<Ref<PaintingParticlePlayer>> m_usingDrips;
};

}  // namespace TuschWerk
