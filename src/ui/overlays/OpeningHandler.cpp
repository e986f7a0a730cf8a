/*
 * Plays a row of cards in one sequence: each fades in, waits and fades out before the next begins.
 * A card that is done switches itself off and reports to End, which counts in m_pointer and calls
 * back after the last.
 */
#include "ui/overlays/OpeningHandler.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "services/tween/UIHepler.h"
#include "ui/UIManager.h"

namespace Marlo::UI {

REGISTER_TYPE(OpeningHandler, Component);

void OpeningHandler::Reflect(TypeBuilder<OpeningHandler>& type) {
    type.Field("m_groups", &OpeningHandler::m_groups).Field("m_param", &OpeningHandler::m_param);
}

void OpeningHandler::Init() {
    for (CanvasGroup* group : m_groups) {
        UIHepler::SetCanvasGroupAlpha(group, 0, true);
    }
}

void OpeningHandler::Show(Action onCompleted) {
    if (m_groups.empty()) {
        // Without cards End would not be reached, so the caller has to be told here.
        onCompleted();
        return;
    }
    m_pointer = 0;
    const Sequence cards = Sequence::Create().AppendCallback([] { UIManager::I()->Outgame->Mask().OnBlack(true); });
    for (CanvasGroup* group : m_groups) {
        // All cards are switched on up front, but Init has left them at alpha 0, so each stays
        // invisible until its turn.
        group->Owner().SetActive(true);
        const auto finish = [this, group, onCompleted] {
            group->Owner().SetActive(false);
            End(onCompleted);
        };
        cards.Append(Tweens::Fade(*group, 1, m_param.TimeIn).SetEase(m_param.CurveIn))
            .AppendInterval(m_param.TimeWaiting)
            .Append(Tweens::Fade(*group, 0, m_param.TimeOut).SetEase(m_param.CurveOut).OnComplete({this, finish}));
    }
}

void OpeningHandler::End(const Action& onCompleted) {
    // Counts first and compares then: of three cards the third makes it 3 and calls back.
    if (++m_pointer == m_groups.size()) {
        onCompleted();
    }
}

}  // namespace Marlo::UI
