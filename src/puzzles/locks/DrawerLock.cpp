/*
 * Runs a drawer lock that opens when the state of each button matches its authored answer.
 * Creation collects the buttons and item getters below `m_itemRoot`, and a button's click event
 * leads to `CheckAnswers`. A full match turns the buttons off and the getters on, then plays the
 * zoom-out tweens, whose completion starts the drawer's animation. Unlocking doesn't complete the
 * puzzle; `GetAllItemsCompleted` does.
 */
#include "puzzles/locks/DrawerLock.h"

#include "engine/animation/Animator.h"
#include "engine/input/physics/Collider2D.h"
#include "puzzles/framework/PuzzleItemGetter.h"
#include "puzzles/framework/PuzzleTweenGroup.h"
#include "puzzles/locks/DrawerButton.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(DrawerLock, PuzzleBase);

namespace {

void Play(const std::string& sound) { PraxAudioManager::I()->PlaySoundOneShotMono(sound); }

}  // namespace

void DrawerLock::OnCreate() {
    PuzzleBase::OnCreate();
    for (PuzzleItemGetter* getter : m_itemRoot->GetComponentsInChildren<PuzzleItemGetter>()) {
        m_gettings.emplace_back(getter);
    }
    // Has to follow the loop that fills `m_gettings`. The items can't be tapped until the lock
    // opens.
    SwitchGettings(false);
    for (DrawerButton* button : m_itemRoot->GetComponentsInChildren<DrawerButton>()) {
        m_items.emplace_back(button);
        button->ClickEvent.Add({this, &DrawerLock::CheckAnswers});
        button->PressedEvent.Add({this, [this] { Play(m_buttonPress); }});
        button->PopedEvent.Add({this, [this] { Play(m_buttonPop); }});
    }
    // Set up once, because `OnComplete` adds a listener and doesn't replace the last one. The
    // tweens are aimed at this puzzle's own object.
    m_zoomOutHandler->SetTaget(&GetTransform()).OnComplete({this, [this] { m_drawer->SetTrigger("Play"); }});
}

void DrawerLock::InitView() {
    PuzzleBase::InitView();
    // The buttons take taps only while the puzzle is current and unsolved. A player who returns
    // after unlocking finds them still locked.
    LockButtons(m_enterState != PuzzleState::Current || m_isUnlocked);
}

void DrawerLock::CheckAnswers() {
    // The check for an empty list is needed because `all_of` is true for one. If the answer is
    // pressed, released, pressed, then pressing all three buttons fails on the second. The flag
    // keeps the opening from running twice.
    if (!m_isUnlocked && !m_items.empty() && std::ranges::all_of(m_items, &DrawerButton::IsCorrect)) {
        Finished();
    }
}

void DrawerLock::Finished() {
    m_isUnlocked = true;
    LockButtons(true);
    SwitchGettings(true);
    m_zoomOutHandler->PlayAll();
    Play(m_drawerUnlock);
}

void DrawerLock::LockButtons(bool isLock) {
    for (const Ref<DrawerButton>& button : m_items) {
        button->SetIsLock(isLock);
    }
}

void DrawerLock::SwitchGettings(bool isShow) {
    for (const Ref<PuzzleItemGetter>& getter : m_gettings) {
        // Only the collider is switched; the getter's object stays as it is.
        getter->Collider()->SetEnabled(isShow);
    }
}

// Unlocking plays neither pull-out sound itself; both are offered as operations.
void DrawerLock::PlayPullOutStartSound() { Play(m_drawerPullOutStart); }

void DrawerLock::PlayPullOutEndSound() { Play(m_drawerPullOutEnd); }

void DrawerLock::OnInteractableClick() {
    PuzzleBase::OnInteractableClick();
    // In any other state a tap gets only the base class's response.
    if (m_enterState == PuzzleState::Before || m_enterState == PuzzleState::After) {
        m_onPreviewClicked.Invoke();
    }
}

void DrawerLock::GetAllItemsCompleted() {
    ShowOS(OS_End());
    OnCompleted();
}

void DrawerLock::Reflect(TypeBuilder<DrawerLock>& type) {
    type.Field("m_itemRoot", &DrawerLock::m_itemRoot)
        .Field("m_zoomOutHandler", &DrawerLock::m_zoomOutHandler)
        .Field("m_drawerUnlock", &DrawerLock::m_drawerUnlock)
        .Field("m_drawerPullOutStart", &DrawerLock::m_drawerPullOutStart)
        .Field("m_drawerPullOutEnd", &DrawerLock::m_drawerPullOutEnd)
        .Field("m_buttonPress", &DrawerLock::m_buttonPress)
        .Field("m_buttonPop", &DrawerLock::m_buttonPop)
        .Field("m_onPreviewClicked", &DrawerLock::m_onPreviewClicked)
        .Operation("PlayPullOutStartSound", &DrawerLock::PlayPullOutStartSound)
        .Operation("PlayPullOutEndSound", &DrawerLock::PlayPullOutEndSound);
}

}  // namespace Marlo::Puzzles
