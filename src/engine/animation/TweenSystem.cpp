/*
 * Keeps the tweens in reusable slots and steps them once a frame. A handle pairs a slot with a
 * serial number, so an old handle stops matching when its slot goes to another tween. Create takes
 * a slot from the free list, a kill puts it on the retired list, and OnPhase frees it after the
 * steps, when no node is running.
 */
#include "engine/animation/TweenSystem.h"

#include <utility>

#include "engine/core/Time.h"

namespace Engine {

Tween TweenSystem::Create(const Object* target, std::unique_ptr<TweenDriver> driver, float duration) {
    if (m_freeSlots.empty()) {
        m_freeSlots.push_back(static_cast<std::uint32_t>(m_nodes.size()));
        m_nodes.emplace_back();
    }
    Tween handle;
    handle.m_slot = m_freeSlots.back();
    handle.m_serial = ++m_lastSerial;
    m_freeSlots.pop_back();

    TweenNode& node = m_nodes[handle.m_slot];
    node = TweenNode(handle, std::move(driver), duration);
    node.settings.target = target;
    m_playOrder.push_back(handle);
    return handle;
}

TweenNode* TweenSystem::Find(Tween handle) {
    if (handle.m_serial == 0 || handle.m_slot >= m_nodes.size()) {
        return nullptr;
    }
    TweenNode& node = m_nodes[handle.m_slot];
    return node.Handle() == handle && !node.IsKilled() ? &node : nullptr;
}

void TweenSystem::KillAll(const Object& target, bool complete) {
    // Works on a copy, because a callback run by a kill may create tweens and so grow the list.
    // Find is asked each time, as such a callback may also have killed a later entry.
    for (const Tween tween : std::vector(m_playOrder)) {
        const TweenNode* node = Find(tween);
        if (node && !node->IsNested() && (node->settings.target == &target || node->settings.owner == &target)) {
            tween.Kill(complete);
        }
    }
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(m_nodes.size() - m_freeSlots.size() - m_retiredSlots.size());
}

void TweenSystem::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) {
        return;
    }
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // Tweens that callbacks make now wait for the next frame.
    const std::size_t count = m_playOrder.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenNode* node = Find(m_playOrder[index]);
        if (node && !node->IsNested()) {
            node->Step(node->settings.isUnscaled ? unscaled : scaled);
        }
    }
    // A tween taken into a sequence leaves the list for good, since its parent moves it from then
    // on.
    std::erase_if(m_playOrder, [this](Tween tween) { return !Find(tween) || Find(tween)->IsNested(); });
    while (!m_retiredSlots.empty()) {
        const std::uint32_t slot = m_retiredSlots.back();
        // Taken off before the node is cleared: destroying what its callbacks hold may retire
        // further slots, which this loop then frees too.
        m_retiredSlots.pop_back();
        m_nodes[slot] = TweenNode();
        m_freeSlots.push_back(slot);
    }
}

void TweenSystem::OnShutdown() {
    // What the callbacks hold may still use handles while it is destroyed, so those go dead first.
    const std::deque<TweenNode> nodes = std::exchange(m_nodes, {});
    m_freeSlots.clear();
    m_retiredSlots.clear();
    m_playOrder.clear();
}

}  // namespace Engine
