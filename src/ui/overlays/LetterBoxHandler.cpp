/*
 * Slides two bars into and out of view. Show and Hide both build their movement in Slide, which
 * kills the running one and keeps the new one in m_playingTween, and each adds the callback that
 * switches the images. The caller gets the same tween and can follow it.
 */
#include "ui/overlays/LetterBoxHandler.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"

namespace Marlo::UI {

REGISTER_TYPE(LetterBoxHandler, Component);

void LetterBoxHandler::Reflect(TypeBuilder<LetterBoxHandler>& type) {
    type.Field("m_upper", &LetterBoxHandler::m_upper)
        .Field("m_lower", &LetterBoxHandler::m_lower)
        .Field("m_moveTime", &LetterBoxHandler::m_moveTime)
        .Field("m_easing", &LetterBoxHandler::m_easing)
        .Field("m_moveOutOffset", &LetterBoxHandler::m_moveOutOffset);
}

Tween LetterBoxHandler::Show() {
    // At time 0 the bars are switched on before they move, whereas Hide appends its callback so
    // that they stay visible until they are out.
    return Slide(0).InsertCallback(0, {this, [this] { EnableBars(true); }});
}

Tween LetterBoxHandler::Hide() {
    return Slide(m_moveOutOffset).AppendCallback({this, [this] { EnableBars(false); }});
}

Sequence LetterBoxHandler::Slide(float offset) {
    KillPlayingTween();
    const auto move = [this](Transform& bar, float y) {
        return Tweens::AnchoredMove(bar, {bar.AnchoredPosition().x, y}, m_moveTime).SetEase(m_easing);
    };
    // The bars mirror each other around their resting place at 0: by default hiding takes the
    // upper one to 30 and the lower one to -30, both at the same time and with x unchanged.
    const Sequence slide =
        Sequence::Create().Append(move(m_upper->GetTransform(), offset)).Join(move(m_lower->GetTransform(), -offset));
    m_playingTween = slide;
    return slide;
}

void LetterBoxHandler::EnableBars(bool isEnabled) {
    m_upper->SetEnabled(isEnabled);
    m_lower->SetEnabled(isEnabled);
}

}  // namespace Marlo::UI
