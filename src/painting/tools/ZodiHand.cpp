/*
 * Places the writing hand at the pointer or glides it to an authored point. Both ways first kill
 * the one shared tween, so that an old glide cannot pull the hand off its new course.
 */
#include "painting/tools/ZodiHand.h"

#include "engine/animation/Tweens.h"
#include "painting/tools/ShapedTween.h"
#include "services/tween/TweenParam.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ZodiHand, Component);

void ZodiHand::Reflect(TypeBuilder<ZodiHand>& type) {
    type.Field("m_DefaultPoint", &ZodiHand::m_DefaultPoint)
        .Field("m_hidePoint", &ZodiHand::m_hidePoint)
        .Field("m_showHand", &ZodiHand::m_showHand)
        .Field("m_hideHand", &ZodiHand::m_hideHand);
}

void ZodiHand::FollowPointer(Vec2 worldPosition) {
    m_handTweener.Kill();
    GetTransform().SetPosition(Vec3(worldPosition, 0));
    UIHepler::TransferLocalPositionZ(&GetTransform(), 0);
}

void ZodiHand::MoveTo(const Transform& point, const TweenParam& param, float time) {
    m_handTweener.Kill();
    // The time is passed separately because Shaped applies only the curve and the delay.
    m_handTweener = Shaped(Tweens::Move(GetTransform(), point.Position(), time), param);
}

}  // namespace Marlo::Puzzles
