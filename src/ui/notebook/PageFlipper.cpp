/*
 * Turns a book to a target paper, one turn after another. StartFlipping works out direction and
 * count, OnUpdate waits for the countdown and starts each turn through FlipNext, and Finish gives
 * the book back to the player. FlipRightPage and FlipLeftPage turn a single paper outside such a
 * run.
 */
#include "ui/notebook/PageFlipper.h"

namespace Marlo::UI {

REGISTER_TYPE(PageFlipper, Component);

void PageFlipper::Reflect(TypeBuilder<PageFlipper>& type) {
    type.Field("Mode", &PageFlipper::Mode)
        .Field("m_curve", &PageFlipper::m_curve)
        .Field("PageFilpTime", &PageFlipper::PageFilpTime)
        .Operation("FlipRightPage", &PageFlipper::FlipRightPage)
        .Operation("FlipLeftPage", &PageFlipper::FlipLeftPage);
}

void PageFlipper::StartFlipping(int paper, Action onFinalPage, Action onComplete) {
    Book& book = ControledBook();
    FinalPageEvent = std::move(onFinalPage);
    CompleteEvent = std::move(onComplete);
    isBookInteractable = std::exchange(book.Interactable, false);
    elapsedTime = 0;
    nextPageCountDown = 0;
    targetPaper = paper;
    // From paper 2 to paper 5 the book turns right to left, three times; from 5 to 2 it turns left
    // to right, as often.
    Mode = book.CurrentPaper() > paper ? FlipMode::LeftToRight : FlipMode::RightToLeft;
    m_filpCurrentPapers = 0;
    m_filpTotalPapers = std::abs(book.CurrentPaper() - paper);
    flippingStarted = m_filpTotalPapers > 0;
    if (!flippingStarted) {
        Finish();
    }
}

void PageFlipper::FlipRightPage() {
    // CurrentPaper counts the papers already turned, from 0 up to Papers(), so at the upper end
    // there is nothing left to turn.
    if (!isPageFlipping && ControledBook().CurrentPaper() < Papers()) {
        Mode = FlipMode::RightToLeft;
        FlipPage(PageFilpTime);
    }
}

void PageFlipper::FlipLeftPage() {
    if (!isPageFlipping && ControledBook().CurrentPaper() >= 1) {
        Mode = FlipMode::LeftToRight;
        FlipPage(PageFilpTime);
    }
}

void PageFlipper::FlipPage(float duration) {
    isPageFlipping = true;
    ControledBook().TurnPage(Mode, duration, {this, [this] { isPageFlipping = false; }});
}

void PageFlipper::OnUpdate() {
    if (!flippingStarted) {
        return;
    }
    elapsedTime += Time::Delta();
    // The countdown starts at 0 and the test is strict, so the first update only counts down and
    // the first turn starts on the next one.
    if (nextPageCountDown < 0) {
        const int paper = ControledBook().CurrentPaper();
        const bool isOnTheWay = Mode == FlipMode::RightToLeft ? paper < targetPaper : paper > targetPaper;
        if (isOnTheWay && m_filpCurrentPapers < m_filpTotalPapers) {
            FlipNext();
        } else {
            Finish();
        }
    }
    nextPageCountDown -= Time::Delta();
}

Book& PageFlipper::ControledBook() { return *Ref(GetComponent<Book>()); }

void PageFlipper::FlipNext() {
    // The curve is read at even steps from 0 to 1: for three papers at 0, 0.5 and 1. A single
    // paper skips it, since the divisor would be 0.
    const float share = m_filpTotalPapers == 1 ? 1 : m_curve.Evaluate(m_filpCurrentPapers / (m_filpTotalPapers - 1.f));
    const float duration = PageFilpTime * share;
    FlipPage(duration);
    // OnUpdate subtracts the same delta right after this call, which leaves exactly `duration` to
    // wait.
    nextPageCountDown = duration + Time::Delta();
    if (++m_filpCurrentPapers == m_filpTotalPapers) {
        // Emptying the event as it is called keeps Finish from running it a second time.
        std::exchange(FinalPageEvent, {})();
    }
}

void PageFlipper::Finish() {
    flippingStarted = false;
    ControledBook().Interactable = isBookInteractable;
    SetEnabled(false);
    std::exchange(FinalPageEvent, {})();
    CompleteEvent();
}

}  // namespace Marlo::UI
