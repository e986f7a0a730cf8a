#pragma once

#include <cstdint>
#include <random>

#include "replay/Hand.h"

namespace Replay {

/// Plays at random, the same way for the same seed. When the game wishes to quit, it is started again.
class Monkey {
public:
    Monkey(Session& session, std::uint32_t seed) : m_session(session), m_hand(session), m_random(seed) {}

    void Play(std::int64_t frames);

private:
    void MakeGesture();
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(m_random); }
    Engine::Vec2 AnyPoint();
    /// Often on something that takes pointers, so that small buttons get their share.
    Engine::Vec2 LikelyPoint();

    Session& m_session;
    Hand m_hand;
    std::mt19937 m_random;  ///< Its own, so that it does not change the game's luck.
};

}  // namespace Replay
