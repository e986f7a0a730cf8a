/*
 * Runs paint drips as reusable particle players. The pool's Get activates a player, Init starts
 * its particles, and OnLateUpdate records their drawing while they run. When the particles stop,
 * or ClearAll is called, ResetPlayer hands the player back to the canvas for recycling.
 */
#include "painting/kit/PaintingDripPool.h"

#include <utility>

#include "engine/render/CommandBuffer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/CanvasController.h"

namespace TuschWerk {

REGISTER_TYPE(PaintingParticlePlayer, Component);

void PaintingParticlePlayer::Init(const BrushContext& context, Color color) {
    // Players are reused, so this is done once; otherwise each reuse would add another stop
    // handler.
    if (!m_particleSys) {
        m_particleSys = GetComponent<ParticleSystem>();
        m_renderer = GetComponent<ParticleRenderer>();
        m_particleSys->OnStopped.Add({this, &PaintingParticlePlayer::ResetPlayer});
    }
    m_paintController = &context.Canvas;
    m_particleSys->StartColor = color;
    m_rendering = true;
    m_particleSys->Play();
}

void PaintingParticlePlayer::ResetPlayer() {
    // Clearing the flag first makes a repeated call do nothing, so a drip isn't handed back twice.
    if (std::exchange(m_rendering, false)) {
        m_particleSys->Clear();
        m_particleSys->StartColor = Color::Clear();
        m_paintController->RecycleDrip(*this);
    }
}

void PaintingParticlePlayer::OnLateUpdate() {
    if (m_rendering) {
        m_paintController->CanvasCameraController->CommandBuffer().DrawRenderer(*m_renderer);
    }
}

PaintingDripPool::PaintingDripPool(PaintingParticlePlayer& drip, SceneObject& parent) : ObjectPool(&drip, &parent) {
    Spawn(DEFAULT_SPAWN_SIZE);
}

PaintingParticlePlayer* PaintingDripPool::Get() {
    if (m_pool.empty()) {
        // An empty pool grows by two, taking the limit from 2 to 4, then to 6.
        MaxInitializeCount += DEFAULT_SPAWN_SIZE;
        Spawn(DEFAULT_SPAWN_SIZE);
    }
    PaintingParticlePlayer* drip = m_pool.front();
    m_pool.pop_front();
    m_usingDrips.emplace_back(drip);
    drip->Owner().SetActive(true);
    return drip;
}

void PaintingDripPool::Recycle(PaintingParticlePlayer& drip) {
    std::erase(m_usingDrips, &drip);
    drip.Owner().SetActive(false);
    drip.Owner().SetParent(m_root, Keep::Local);
    m_pool.emplace_back(&drip);
}

void PaintingDripPool::ClearAll() {
    // Goes through a copy, because Recycle erases from `m_usingDrips` and would upset a loop over
    // the list itself.
    for (PaintingParticlePlayer* drip : std::vector(m_usingDrips)) {
        drip->ResetPlayer();
    }
}

}  // namespace TuschWerk
