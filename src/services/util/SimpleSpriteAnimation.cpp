/*
 * Plays looping sprite sheets by keeping their timing in parallel arrays that a job advances off
 * the components. The handler gathers the animations below it, copies their start values into the
 * job, and in each update shows the last job's result before it schedules the next.
 */
#include "services/util/SimpleSpriteAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/JobHandle.h"

namespace Marlo::Common {

REGISTER_TYPE(SimpleSpriteAnimation, Component);

void SimpleSpriteAnimation::Reflect(TypeBuilder<SimpleSpriteAnimation>& type) {
    type.Field("m_sprites", &SimpleSpriteAnimation::m_sprites)
        .Field("m_fps", &SimpleSpriteAnimation::m_fps)
        .Field("m_renderer", &SimpleSpriteAnimation::m_renderer);
}

void SimpleSpriteAnimation::OnCreate() {
    // At the default 3 frames a second this is about 0.333 seconds.
    TargetDelta = 1 / m_fps;
    CurrentIndex = Random::Range(0, SpriteSheetLength() - 1);
}

void SimpleSpriteAnimation::UpdateSprite(int index) { m_renderer->SetSprite(m_sprites.at(index)); }

void SpriteLoopJob::Execute(std::size_t slot) {
    // The time beyond the target is dropped and one call moves at most one frame: with steps of
    // 0.1 seconds and a target of 0.333, the frame changes at 0.4.
    TimeCount[slot] += DeltaTime;
    if (TimeCount[slot] > TargetDelta[slot]) {
        TimeCount[slot] = 0;
        CurrentIndex[slot] = CurrentIndex[slot] + 1 < SheetLength[slot] ? CurrentIndex[slot] + 1 : 0;
    }
}

REGISTER_TYPE(SimpleSpriteAnimationsHandler, Component);

void SimpleSpriteAnimationsHandler::OnCreate() {
    const auto animations = GetComponentsInChildren<SimpleSpriteAnimation>();
    m_animations.assign(animations.begin(), animations.end());
}

void SimpleSpriteAnimationsHandler::OnStart() {
    // Slot i belongs to m_animations[i] in each array. These are copies, so later changes to a
    // component's fields don't reach the job.
    for (const SimpleSpriteAnimation* animation : m_animations) {
        m_job.CurrentIndex.push_back(animation->CurrentIndex);
        m_job.TimeCount.push_back(animation->TimeCount);
        m_job.TargetDelta.push_back(animation->TargetDelta);
        m_job.SheetLength.push_back(animation->SpriteSheetLength());
    }
}

void SimpleSpriteAnimationsHandler::OnUpdate() {
    if (m_isJobInFlight) {
        // The job writes CurrentIndex and reads DeltaTime, so it must have ended before either is
        // touched here.
        m_handle.Complete();
        for (std::size_t slot = 0; slot < m_animations.size(); ++slot) {
            m_animations[slot]->UpdateSprite(m_job.CurrentIndex[slot]);
        }
    }
    m_job.DeltaTime = Time::Delta();
    m_handle = JobHandle::Schedule(m_animations.size(), [this](std::size_t slot) { m_job.Execute(slot); });
    m_isJobInFlight = true;
}

}  // namespace Marlo::Common
