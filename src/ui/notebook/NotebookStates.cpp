/*
 * Moves the notebook between its icon, open, hidden and getting states. SwitchState refuses or
 * redirects a request, takes the lock, sets the block mask and hands over to one TweenTo method,
 * which gets the old state and writes m_state before anything moves. Animated ways out of Hidden,
 * and the ways into it from Open or Getting, pass through the icon, with the second leg started by
 * the first one's callback. Sequences are kept in m_sequence so that a later request can cut them
 * short. The final callback sets the lock and then runs the caller's.
 */
#include "engine/animation/Tweens.h"
#include "services/audio/PraxAudioManager.h"
#include "services/input/BackController.h"
#include "services/views/ViewManager.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/NotebookParam.h"

namespace Marlo::UI {

using enum NotebookState;

// A TweenTo method writes m_state before its sequence runs, so a request for the state the book is
// already heading to just calls back at once. Say the book is sliding from Icon to Open: a second
// request for Open calls back straight away, while one for Icon kills the slide and starts the way
// back.
void NotebookManager::SwitchState(NotebookState state, bool isTween, Action onTrigger) {
    if (m_sequence.IsPlaying()) {
        if (state == m_state) {
            onTrigger();
            return;
        }
        std::exchange(m_sequence, {}).Kill();
        // The lock was taken for the sequence that has just been killed. If it stayed on, the
        // overload called below would drop the new request.
        m_isLock = false;
    }
    SwitchState(state, isTween, false, std::move(onTrigger));
}

void NotebookManager::SwitchState(NotebookState state, bool isTween, bool isLock, Action fnTriggerEvent) {
    // A request refused here does not run its callback.
    if (m_isLock || state == Puzzle) {
        return;
    }
    // Without items the book neither opens nor shows its icon, and the request becomes an instant
    // switch to Hidden. Hidden does not meet this condition, so the redirect happens once at most.
    if (m_items.empty() && (state == Open || state == Icon)) {
        SwitchState(Hidden, false, std::move(fnTriggerEvent));
        return;
    }

    // Taken before any TweenTo call, because without animation `done` runs inside that call and
    // must have the last word on the lock.
    m_isLock = true;
    const Action done{this, [this, isLock, fnTriggerEvent] {
                          // The lock gets its final value before the callback runs, so that with
                          // isLock false the callback can itself ask for the next switch.
                          m_isLock = isLock;
                          fnTriggerEvent();
                      }};
    // The mask changes first: a switch without animation calls back at once, and that may switch again.
    if (state == Open) {
        UIManager::I()->Ingame->ShowBlockMask(*this, {this, &NotebookManager::OnBoarderMaskClick});
        TweenToOpen(m_state, isTween, done);
    } else if (state == Getting) {
        TweenToGetting(m_state, isTween, done);
    } else {
        UIManager::I()->Ingame->HiddenBlockMask(*this);
        state == Icon ? TweenToIcon(m_state, isTween, done) : TweenToHidden(m_state, isTween, done);
    }
}

void NotebookManager::SetBlur(bool show) {
    for (const ViewLayer layer : {ViewLayer::Panoramic, ViewLayer::Puzzle}) {
        if (show) {
            ViewManager::I()->FadeInIrisBlur(layer, m_param->TweenCoverClose.Time);
        } else {
            ViewManager::I()->FadeOuIrisBlur(layer, m_param->TweenCoverClose.Time);
        }
    }
}

void NotebookManager::TweenToOpen(NotebookState current, bool isTween, Action onDone) {
    if (current == Open) {
        onDone();
        return;
    }
    // The second leg calls TweenToOpen directly with the state reached so far. The lock is still
    // held at that point, so SwitchState is not the way to go on.
    if (current == Hidden && isTween) {
        TweenToIcon(Hidden, true, {this, [this, onDone] { TweenToOpen(Icon, true, onDone); }});
        return;
    }

    m_state = Open;
    BackController::Register(BackPriority::NotebookOpen, {this, &NotebookManager::TriggerClick_CloseButton});
    m_moveRoot->Owner().SetActive(true);
    m_bookRoot->SetActive(true);
    m_trigger->SetActive(false);
    const Action arrive{this, [this, isTween, onDone] {
                            TweenToOpenCompleted();
                            onDone();
                            // A got item may have marked its spread already, and the callback may shut the book.
                            if (IsOpening() && !IsMarked(m_currentTab)) {
                                OpenMark(m_currentTab, isTween);
                            }
                        }};
    // From the icon the blur comes with the cover; a book that is half open already is blurred at once.
    if (!isTween || current != Icon) {
        SetBlur(true);
    }
    if (!isTween) {
        // Without animation the end positions are set directly, and `arrive` runs before this
        // method returns.
        PlaceCover(m_coverOpenPos, false);
        m_moveRoot->SetPosition(m_centerPoint->Position());
        arrive();
        return;
    }

    m_sequence = Sequence::Create();
    // From the icon the cover slides away first and the book travels to the centre afterwards.
    // From Getting the cover is already away, so the sequence holds only the travel.
    if (current == Icon) {
        m_sequence.Append(SlideCover(true, m_param->TweenCoverOpen, {}, {this, [this] { SetBlur(true); }}));
    }
    const TweenParam& move = m_param->TweenIconToOpen;
    m_sequence.Append(Shaped(Tweens::Move(*m_moveRoot, m_centerPoint->Position(), move.Time), move)).OnComplete(arrive);
}

void NotebookManager::TweenToIcon(NotebookState current, bool isTween, Action onDone) {
    if (current == Icon) {
        onDone();
        return;
    }

    m_state = Icon;
    BackController::Unregister(BackPriority::NotebookOpen);
    m_moveRoot->Owner().SetActive(true);
    // The click trigger comes back only on arrival, so the book cannot be clicked while it is
    // still on its way to the corner.
    const Action arrive{this, [this, onDone] {
                            ShowShut();
                            m_trigger->SetActive(true);
                            onDone();
                        }};
    if (!isTween) {
        SetBlur(false);
        m_moveRoot->SetLocalPosition(IconPose());
        arrive();
    } else if (current == Getting) {
        SlideCover(false, m_param->TweenCoverOpen, arrive);
    } else if (current == Hidden) {
        const TweenParam& slide = m_param->TweenHidden;
        // The book slides into view shut, so it has to look shut before the slide and not just on
        // arrival.
        ShowShut();
        m_sequence = Sequence::Create().Append(
            Shaped(Tweens::LocalMove(*m_moveRoot, HiddenPose() + m_iconPos, slide.Time), slide));
        m_sequence.OnComplete(arrive);
    } else {
        const TweenParam& move = m_param->TweenOpenToIcon;
        // CloseMark starts the mark's own animation and returns how long the book must wait for
        // it.
        const float markSeconds = CloseMark(m_currentTab, true);
        SetBlur(false);
        // The steps run strictly one after the other: the mark leaves, the open book travels to
        // the corner, the sound plays, the cover closes. If the mark takes 0.3 s and the travel
        // 0.5 s without delay, the sound comes at 0.8 s.
        m_sequence =
            Sequence::Create()
                .AppendInterval(markSeconds)
                .Append(Shaped(Tweens::LocalMove(*m_moveRoot, IconPose(), move.Time), move))
                .AppendCallback(
                    {this, [this] { PraxAudioManager::I()->PlaySoundOneShotMono(m_param->SoundCloseNotebook); }})
                .Append(SlideCover(false, m_param->TweenCoverClose));
        m_sequence.OnComplete(arrive);
    }
}

void NotebookManager::TweenToHidden(NotebookState current, bool isTween, Action onDone) {
    if (current == Hidden) {
        onDone();
        return;
    }
    // An open book is first brought to the icon, and the callback then calls this method again
    // with Icon, which skips this branch. Without animation both passes finish within the one
    // call.
    if (current != Icon) {
        SetBlur(false);
        TweenToIcon(current, isTween, {this, [this, isTween, onDone] { TweenToHidden(Icon, isTween, onDone); }});
        return;
    }

    m_state = Hidden;
    m_trigger->SetActive(false);
    ShowShut();
    if (!isTween) {
        m_moveRoot->SetLocalPosition(HiddenPose());
        onDone();
        return;
    }
    const TweenParam& slide = m_param->TweenHidden;
    m_sequence = Sequence::Create().Append(Shaped(Tweens::LocalMove(*m_moveRoot, HiddenPose(), slide.Time), slide));
    m_sequence.OnComplete(std::move(onDone));
}

void NotebookManager::TweenToGetting(NotebookState current, bool isTween, Action onDone) {
    if (current == Getting) {
        onDone();
        return;
    }
    if (current == Hidden && isTween) {
        TweenToIcon(Hidden, true, {this, [this, onDone] { TweenToGetting(Icon, true, onDone); }});
        return;
    }

    m_state = Getting;
    BackController::Unregister(BackPriority::NotebookOpen);
    m_moveRoot->Owner().SetActive(true);
    m_bookRoot->SetActive(true);
    m_trigger->SetActive(false);
    // The open book travels to the corner as it is, with its cover put away.
    if (current == Open && isTween) {
        const TweenParam& move = m_param->TweenOpenToIcon;
        PlaceCover(m_coverOpenPos, false);
        m_sequence = Sequence::Create().Append(Shaped(Tweens::LocalMove(*m_moveRoot, IconPose(), move.Time), move));
        m_sequence.OnComplete(std::move(onDone));
        return;
    }

    m_moveRoot->SetLocalPosition(IconPose());
    if (isTween) {
        SlideCover(true, m_param->TweenCoverOpen, std::move(onDone));
    } else {
        SetBlur(false);
        PlaceCover(m_coverOpenPos, true);
        onDone();
    }
}

// The corner marker gives a world position, while the moves to the corner work in the space of
// m_moveRoot's parent. With an unscaled, unrotated parent at (100, 50) and the marker at (900,
// 50), the result is (800, 0). It is worked out anew at each call, so it follows the marker.
Vec3 NotebookManager::IconPose() const {
    return m_moveRoot->Parent()->InverseTransformPoint(m_rightBottomPoint->Position());
}

Tween NotebookManager::SlideCover(bool isOpening, const TweenParam& param, Action onDone, Action onStart) {
    // The tween may be run on its own or appended to a sequence; its callbacks hang on the tween
    // and work either way.
    return Shaped(Tweens::LocalMove(*m_coverTop, isOpening ? m_coverOpenPos : m_coverClosePos, param.Time), param)
        .OnStart({this,
                  [this, isOpening, onStart] {
                      // The cover is put at its starting end only when the slide begins. Done at
                      // creation, a closing cover would appear over the open book while the
                      // earlier steps of the sequence still run.
                      PlaceCover(isOpening ? m_coverClosePos : m_coverOpenPos, true);
                      onStart();
                  }})
        .OnComplete({this, [this, isOpening, onDone] {
                         // After opening, the cover is switched off at its far end; after closing,
                         // it stays visible as the front of the shut book.
                         m_coverTop->Owner().SetActive(!isOpening);
                         onDone();
                     }});
}

void NotebookManager::PlaceCover(Vec3 position, bool isShown) {
    m_coverTop->SetLocalPosition(position);
    m_coverTop->Owner().SetActive(isShown);
}

// Shut means that the pages are inactive and the cover lies on top in its closed place.
void NotebookManager::ShowShut() {
    m_bookRoot->SetActive(false);
    PlaceCover(m_coverClosePos, true);
}

}  // namespace Marlo::UI
