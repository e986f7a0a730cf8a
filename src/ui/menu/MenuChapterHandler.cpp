/*
 * Keeps the chapter items in step with the selected chapter and the saved progress. Init files the
 * items by chapter and routes their taps to OnClick, which only raises ChangeChapterEvent; the
 * selection itself moves in SwitchChapter. ShowItem works out all states afresh through StateOf.
 * The title is left to a MenuChapterChager.
 */
#include "ui/menu/MenuChapterHandler.h"

#include <stdexcept>

#include "framework/util/EnumHelper.h"
#include "services/Chapter.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"
#include "services/tween/TweenParam.h"
#include "ui/menu/MenuChapterChager.h"
#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuChapterHandler, MenuPageTweener);

void MenuChapterHandler::Reflect(TypeBuilder<MenuChapterHandler>& type) {
    type.Field("m_animatorParams", &MenuChapterHandler::m_animatorParams)
        .Field("m_rootItem", &MenuChapterHandler::m_rootItem)
        .Field("m_title", &MenuChapterHandler::m_title);
}

void MenuChapterHandler::Init() {
    MenuPageTweener::Init();
    for (MenuChapterItem* item : m_rootItem->GetComponentsInChildren<MenuChapterItem>(Inactive::Include)) {
        // The map keeps the first item of a chapter, so a second would never get a state. As
        // m_items is not cleared, running Init again also ends here.
        if (!m_items.emplace(item->Chapter(), item).second) {
            throw std::invalid_argument(item->Describe() + " repeats another item's chapter");
        }
        item->Init(m_animatorParams);
        item->ClickEvent.Add({this, &MenuChapterHandler::OnClick});
    }
    m_title->Init();
}

void MenuChapterHandler::ShowTitle(Chapter chapter, const TweenParam& param) { m_title->Show(true, chapter, param); }

void MenuChapterHandler::HiddenTitle(const TweenParam& param) { m_title->Hidden(param); }

void MenuChapterHandler::ShowItem(bool isLock) {
    // Current is set before the loop because StateOf compares each chapter with it.
    Current = isLock ? Chapter::Ch1 : DeviceCacher::IngameChapter();
    for (const auto& [chapter, item] : m_items) {
        item->SwitchState(StateOf(chapter, isLock));
        item->Play();
    }
}

void MenuChapterHandler::SwitchChapter(Chapter chapter) {
    if (chapter != Current) {
        // The states are set without asking StateOf, so the caller must pass a chapter that is
        // open.
        SetState(Current, MenuChapterState::Open);
        SetState(chapter, MenuChapterState::Select);
        Current = chapter;
    }
}

void MenuChapterHandler::OnClick(Chapter chapter) {
    if (m_items.at(chapter)->IsOpen()) {
        ChangeChapterEvent.Invoke(chapter);
    }
}

MenuChapterState MenuChapterHandler::StateOf(Chapter chapter, bool isLock) const {
    // The first chapter is never locked or closed, so the one before it is never asked for.
    if (chapter != Chapter::Ch1) {
        if (isLock) {
            return MenuChapterState::Lock;
        }
        // With recording on, Ch3 needs Ch2 to have been passed. With it off, Current decides: at
        // Ch3, Ch2 is open, Ch3 selected and Ch4 closed.
        const bool isReached = SettingManager::I().Debugger().IsRecordPlayerData
                                   ? DeviceCacher::GetPassChapter(EnumHelper::CircularPrev(chapter))
                                   : chapter <= Current;
        if (!isReached) {
            return MenuChapterState::Close;
        }
    }
    return chapter == Current ? MenuChapterState::Select : MenuChapterState::Open;
}

void MenuChapterHandler::SetState(Chapter chapter, MenuChapterState state) {
    // A chapter without an item is ignored, such as Current while it is still Unknown.
    if (const auto found = m_items.find(chapter); found != m_items.end()) {
        found->second->SwitchState(state);
    }
}

}  // namespace Marlo::UI
