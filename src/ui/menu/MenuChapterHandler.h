#pragma once

#include <map>

#include "services/Chapter.h"
#include "ui/menu/MenuChapterItem.h"
#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

class MenuChapterChager;

/// The chapter page. A chapter opens when the one before it has been passed.
class MenuChapterHandler : public MenuPageTweener {
public:
    Event<Chapter> ChangeChapterEvent;   ///< An open chapter was tapped.
    Chapter Current = Chapter::Unknown;  ///< The selected one.

    void Init() override;

    void ShowTitle(Chapter chapter, const TweenParam& param);
    void HiddenTitle(const TweenParam& param);

    /// Sets every item from the saved progress or, with `isLock`, locks all but the first.
    void ShowItem(bool isLock);
    void HiddenItem(Action onCompleted) { ChapterMoveOut(std::move(onCompleted)); }
    void SwitchChapter(Chapter chapter);
    /// Shows that the chapter is being started.
    void ShowEffect(Chapter chapter) { SetState(chapter, MenuChapterState::Click); }
    void OnClick(Chapter chapter);

    static void Reflect(TypeBuilder<MenuChapterHandler>& type);

private:
    MenuChapterState StateOf(Chapter chapter, bool isLock) const;
    void SetState(Chapter chapter, MenuChapterState state);

    MenuChapterParamater m_animatorParams;
    Ref<SceneObject> m_rootItem;
    Ref<MenuChapterChager> m_title;
    std::map<Chapter, Ref<MenuChapterItem>> m_items;
};

}  // namespace Marlo::UI
