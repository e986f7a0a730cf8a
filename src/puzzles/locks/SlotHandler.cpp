/*
 * Rolls an endless strip by moving the whole root down one step per tap and putting the symbol
 * that has passed back on top. `m_pointer` follows the symbol in view, and it changes only when a
 * roll has ended, just before the answer is compared.
 */
#include "puzzles/locks/SlotHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/input/physics/Collider2D.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(SlotHandler, Component);

void SlotHandler::OnStart() {
    if (m_images.empty()) {
        return;
    }
    // One step down, by the first symbol's height. `OnRollCompleted` and the start-up loop both
    // rely on it.
    m_offset = {0, -m_images.front()->GetTransform().Size().y};
    m_mask->OnClick.Add({this, &SlotHandler::OnClick});
    // Without this test, a default that is not among the images would keep the loop below running
    // for ever.
    if (std::ranges::count(m_images, m_default.Get(), &Ref<Image>::Get) > 0) {
        while (m_images[m_pointer].Get() != m_default.Get()) {
            m_root->SetAnchoredPosition(m_root->AnchoredPosition() + m_offset);
            PassSymbol();
        }
    }
}

bool SlotHandler::IsCorrect() const { return !m_images.empty() && m_images[m_pointer].Get() == m_answer.Get(); }

void SlotHandler::OnClick() {
    // A second roll during the first would start from a half-way position and leave the strip out
    // of step.
    if (m_isTweening || m_isStopped) {
        return;
    }
    m_isTweening = true;
    Tweens::AnchoredMove(*m_root, m_offset, m_time)
        .SetRelative()
        .SetEase(m_curve)
        .OnComplete({this, &SlotHandler::OnRollCompleted});
    OnClickEvent.Invoke();
}

void SlotHandler::OnRollCompleted() {
    PassSymbol();
    m_isTweening = false;
    if (IsCorrect()) {
        CheckAnswerEvent.Invoke();
    }
}

void SlotHandler::PassSymbol() {
    Transform& symbol = m_images[m_pointer]->GetTransform();
    // With four symbols 100 high, the offset is -100, so the passed one rises by 400 within the
    // strip. That puts it 100 above the last one.
    symbol.SetAnchoredPosition(symbol.AnchoredPosition() - m_offset * static_cast<float>(m_images.size()));
    m_pointer = (m_pointer + 1) % m_images.size();
}

void SlotHandler::SetStopped(bool isStopped) {
    m_isStopped = isStopped;
    m_collider->SetEnabled(!isStopped);
}

void SlotHandler::Reflect(TypeBuilder<SlotHandler>& type) {
    type.Field("m_mask", &SlotHandler::m_mask)
        .Field("m_root", &SlotHandler::m_root)
        .Field("m_collider", &SlotHandler::m_collider)
        .Field("m_images", &SlotHandler::m_images)
        .Field("m_default", &SlotHandler::m_default)
        .Field("m_answer", &SlotHandler::m_answer)
        .Field("m_curve", &SlotHandler::m_curve)
        .Field("m_time", &SlotHandler::m_time);
}

}  // namespace Marlo::Puzzles
