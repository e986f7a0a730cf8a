/*
 * Runs a two-faced toggle: a tap flips the state at once, and the white front then fades in or out
 * over the coloured back. The fade is handed to a `PuzzleLockBtnFade`, whose callback puts the
 * button on its resting sprites and lets it take taps again. `ClickEvent` goes out at the tap, so
 * listeners see the new state while the fade still runs.
 */
#include "puzzles/locks/PuzzleDayMissingCatLockItem.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "puzzles/locks/PuzzleLockBtnFade.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayMissingCatLockItem, DrawerButton);

namespace {

// In seconds. The delay comes first, so a fade ends about 0.7 s after the tap.
constexpr float FADE_TIME = 0.4f;
constexpr float FADE_DELAY = 0.3f;

}  // namespace

void PuzzleDayMissingCatLockItem::OnCreate() {
    // Must be saved before `Display`, which sets the back to this sprite.
    m_colorCommon = m_back->GetSprite();
    Display(false, false);
    m_lockFadeBtnHandler = GetComponentInParent<PuzzleLockBtnFade>();
}

void PuzzleDayMissingCatLockItem::Display(bool isClick, bool isTween) {
    m_isClick = isClick;
    m_back->SetSprite(isTween && isClick ? m_colorShadow : m_colorCommon);
    m_front->SetSprite(isTween && !isClick ? m_whiteShadow : m_whiteCommon);
    m_front->Owner().SetActive(isTween || isClick);
    if (isTween) {
        // A press takes the front from alpha 0 to 1, a release from 1 to 0.
        const float end = isClick ? 1 : 0;
        SetIsLock(true);
        m_front->SetAlpha(1 - end);
        m_lockFadeBtnHandler->AddFadeEvent(*m_front, 1 - end, end, FADE_TIME, FADE_DELAY,
                                           {this, &PuzzleDayMissingCatLockItem::OnFaded});
    }
}

void PuzzleDayMissingCatLockItem::OnFaded() {
    SetIsLock(false);
    Display(m_isClick, false);
}

void PuzzleDayMissingCatLockItem::OnPointerClick(const PointerEventData& /*pointer*/) {
    Display(!m_isClick, true);
    AnnounceState();
    ClickEvent.Invoke();
}

void PuzzleDayMissingCatLockItem::Reflect(TypeBuilder<PuzzleDayMissingCatLockItem>& type) {
    type.Field("m_back", &PuzzleDayMissingCatLockItem::m_back)
        .Field("m_front", &PuzzleDayMissingCatLockItem::m_front)
        .Field("m_whiteCommon", &PuzzleDayMissingCatLockItem::m_whiteCommon)
        .Field("m_whiteShadow", &PuzzleDayMissingCatLockItem::m_whiteShadow)
        .Field("m_colorShadow", &PuzzleDayMissingCatLockItem::m_colorShadow);
}

}  // namespace Marlo::Puzzles
