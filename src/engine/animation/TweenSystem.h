#pragma once

#include <deque>
#include <vector>

#include "engine/animation/TweenNode.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// Owns every tween, and steps them in the order in which they were made. Private to the animation folder.
class TweenSystem : public System {
public:
    /// Without a driver the tween only takes time; without a target it never loses one.
    Tween Create(const Object* target, std::unique_ptr<TweenDriver> driver, float duration);
    /// Null when the tween has been killed.
    TweenNode* Find(Tween handle);
    /// Frees a killed tween's place after the next tween update.
    void Retire(Tween handle) { m_retiredSlots.push_back(handle.m_slot); }

    void KillAll(const Object& target, bool complete);
    int ActiveCount() const;

    void OnPhase(Phase phase) override;
    void OnShutdown() override;

private:
    std::deque<TweenNode> m_nodes;  ///< A deque, so that a running node stays put when a callback makes more.
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<std::uint32_t> m_retiredSlots;
    std::vector<Tween> m_playOrder;
    std::uint32_t m_lastSerial = 0;
};

}  // namespace Engine
