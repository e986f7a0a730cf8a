#pragma once

#include "engine/animation/Tween.h"
#include "services/tween/TweenParam.h"

namespace Marlo::Puzzles {

/// The hand that writes the letter: a picture whose origin is the tip of its pen. A new motion ends the running one.
class ZodiHand : public Component {
public:
    void FollowPointer(Vec2 worldPosition);
    void ToPoint(const Transform& point) { MoveTo(point, m_showHand, m_showHand.Time); }
    void Show() { ToPoint(*m_DefaultPoint); }
    /// A negative time stands for the authored one.
    void Hide(float time) { MoveTo(*m_hidePoint, m_hideHand, time >= 0 ? time : m_hideHand.Time); }

    static void Reflect(TypeBuilder<ZodiHand>& type);

private:
    void MoveTo(const Transform& point, const TweenParam& param, float time);

    Ref<Transform> m_DefaultPoint;
    Ref<Transform> m_hidePoint;
    TweenParam m_showHand;
    TweenParam m_hideHand;
    Tween m_handTweener;
};

}  // namespace Marlo::Puzzles
