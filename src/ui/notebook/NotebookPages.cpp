/*
 * Turns the book's pages and keeps the tab marks in step with the spread that is open. Tab clicks
 * go through GotoPage and drags through the Book, and both end in TweenMark, which records the
 * current tab. A turn made by GotoPage holds m_isLock until the flipper's second callback.
 */
#include "framework/extensions/SceneExtensions.h"
#include "services/audio/PraxAudioManager.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/NotebookPage.h"
#include "ui/notebook/PageFlipper.h"

namespace Marlo::UI {

// With 5 papers there are 10 pages: 12 becomes 9, the right-hand page of the last spread, 10
// stays, and -3 becomes 0.
int NotebookManager::CheckPageNumber(int page) const {
    const int pageCount = m_flipper->Papers() * 2;
    return page > pageCount ? pageCount - 1 : std::max(page, 0);
}

// An untweened call skips the canTurn check, so it also works during Init. It maps the page to its
// tab, for example page 4 to paper 3 and tab 5, whereas a tweened turn marks the given number
// itself and so expects that of a tab.
void NotebookManager::GotoPage(int page, bool isTween) {
    const bool canTurn = m_btnMode == NotebookButton::Close && IsOpening() && !m_book->IsTurning();
    if (page == m_currentTab || (isTween && !canTurn)) {
        return;
    }
    const int paper = GetPaperNumber(CheckPageNumber(page));
    if (m_currentTab >= 0) {
        TweenMark(m_currentTab, false, isTween);
    }
    if (!isTween) {
        m_book->SetCurrentPaper(paper);
        TweenMark(GetMarkNumber(CheckPageNumber(page)), true, false);
        return;
    }

    // Measured before the flipping starts, since that changes the current paper; from paper 1 to 4
    // it is 3, which picks the third sound.
    const int distance = std::abs(m_book->CurrentPaper() - paper);
    m_isLock = true;
    m_flipper->SetEnabled(true);
    m_flipper->StartFlipping(paper, {this, [this, page] { TweenMark(page, true, true); }},
                             {this, [this] { m_isLock = false; }});
    if (distance >= 1) {
        PraxAudioManager::I()->PlaySoundOneShotMono(GetTurnPageSoundWithCount(distance));
    }
}

// While a puzzle can be left, a tab click counts as leaving it and turns no page.
void NotebookManager::ClickGotoPage(int page) {
    if (m_btnMode == NotebookButton::PuzzleExit) {
        TriggerClick_CloseButton();
    } else if (!m_isLock) {
        GotoPage(page, true);
        PraxAudioManager::I()->PlaySoundOneShotMono(m_param->SoundTab);
    }
}

// An unknown page still calls back, so a waiting caller goes on, and leaves m_currentTab alone.
// The check also keeps operator[] from inserting an empty entry.
void NotebookManager::TweenMark(int page, bool isMark, bool isTween, Action onCompleted) {
    if (!m_tabs.contains(page)) {
        onCompleted();
        Log::Error("Not contain tab : {0}", page);
        return;
    }
    m_tabs[page]->Show(isMark, isTween, true, std::move(onCompleted));
    if (isMark) {
        m_currentTab = page;
    }
}

void NotebookManager::OpenMark(int page, bool isTween, Action onCompleted) {
    if (m_tabs.contains(page)) {
        m_tabs[page]->Show(true, isTween, false, std::move(onCompleted));
    } else {
        onCompleted();
    }
}

// IsMarked also proves that the tab exists, so the lookup below cannot add one.
float NotebookManager::CloseMark(int page, bool isTween, Action onCompleted) {
    if (!IsMarked(page)) {
        onCompleted();
        return 0;
    }
    m_tabs[page]->Show(false, isTween, false, std::move(onCompleted));
    return m_param->TweenMarkOpenAndClose.Time;
}

bool NotebookManager::IsMarked(int page) const {
    const auto tab = m_tabs.find(page);
    return tab != m_tabs.end() && tab->second->IsMark();
}

bool NotebookManager::IsBookDragging() const { return m_book->IsDragging(); }

void NotebookManager::TriggerDragLeftPage() {
    m_book->DragLeftPage();
    PraxAudioManager::I()->PlaySoundOneShotMono(m_param->SoundTurnPage_1);
}

void NotebookManager::TriggerDragRightPage() {
    m_book->DragRightPage();
    PraxAudioManager::I()->PlaySoundOneShotMono(m_param->SoundTurnPage_1);
}

void NotebookManager::TriggerDragRelease() {
    const auto onTurning = [this] {
        TweenMark(m_currentTab, false, true);
        PraxAudioManager::I()->PlaySoundOneShotMono(m_param->SoundTurnPage_1);
    };
    // Reads the paper only when called, after the turn: paper 3 gives page 5 and tab 5.
    const auto onTurned = [this] { TweenMark(GetMarkNumber(GetPageNumber(m_book->CurrentPaper())), true, true); };
    m_book->ReleasePage({this, onTurning}, {this, onTurned});
}

// The first tab with a number wins; a duplicate is logged and gets neither Init nor a click
// handler. Tabs share the lifted board's local depth, in front of the mask.
void NotebookManager::InitTabs() {
    for (NotebookTab* tab : m_tabList) {
        if (!m_tabs.emplace(tab->PageNumber(), tab).second) {
            Log::Error("Page number {0} 重複", tab->PageNumber());
            continue;
        }
        tab->Init(*m_param);
        tab->ClickEvent.Add({this, &NotebookManager::ClickGotoPage});
        ExtensionMethods::SetLocalPositionZ(tab->GetTransform(), m_maskPosZ - 1);
    }
}

// A side without a NotebookPage is passed over. Init has to come before the loop, because it fills
// Items().
void NotebookManager::InitPage(SceneObject* pageObject, int number) {
    NotebookPage* page = pageObject ? pageObject->GetComponent<NotebookPage>() : nullptr;
    if (!page) {
        return;
    }
    page->Init(number);
    for (const auto& [key, pictures] : page->Items()) {
        m_itemPages[key].emplace_back(page);
        for (NotebookItem* picture : pictures) {
            picture->ClickEvent.Add({this, &NotebookManager::ShowClickItem});
        }
    }
    m_numberPages.emplace(number, page);
}

// Counts 1 to 6 pick their own sound; anything else, such as 0 or 8, falls back to the first. The
// reference points into m_param, not into the local array.
const std::string& NotebookManager::GetTurnPageSoundWithCount(int count) const {
    const std::array sounds{&m_param->SoundTurnPage_1, &m_param->SoundTurnPage_2, &m_param->SoundTurnPage_3,
                            &m_param->SoundTurnPage_4, &m_param->SoundTurnPage_5, &m_param->SoundTurnPage_6};
    return *sounds[count >= 1 && count <= std::ssize(sounds) ? count - 1 : 0];
}

}  // namespace Marlo::UI
