/*
 * Swaps the visible chapter group through MenuChapterGroup::DoFade. Show prepares the groups on
 * first use and hands over to Change, which finds the target and picks the way to fade. m_current
 * moves only in the callback that ends a fade, so until then a further call still compares with
 * the old group.
 */
#include "ui/menu/MenuChapterChager.h"

#include "ui/menu/MenuChapterGroup.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuChapterChager, Component);

void MenuChapterChager::Reflect(TypeBuilder<MenuChapterChager>& type) {
    type.Field("IsCrossFade", &MenuChapterChager::IsCrossFade)
        .Field("Chapter1", &MenuChapterChager::Chapter1)
        .Field("Chapter2", &MenuChapterChager::Chapter2)
        .Field("Chapter3", &MenuChapterChager::Chapter3)
        .Field("Chapter4", &MenuChapterChager::Chapter4)
        .Field("Chapter5", &MenuChapterChager::Chapter5)
        .Field("Chapter6", &MenuChapterChager::Chapter6)
        .Field("DLC", &MenuChapterChager::DLC);
}

void MenuChapterChager::Init() {
    for (MenuChapterGroup* group : GetComponentsInChildren<MenuChapterGroup>(Inactive::Include)) {
        group->Init();
        group->DoFade(false, std::nullopt);
    }
    m_current = nullptr;
    m_isInit = true;
}

void MenuChapterChager::Show(bool isShow, Chapter chapter, const TweenParam& param) {
    if (!m_isInit) {
        Init();
    }
    if (isShow) {
        Change(chapter, param);
    }
}

void MenuChapterChager::Change(Chapter chapter, const TweenParam& param, Action onCompleted) {
    const Ref<MenuChapterGroup> shown = m_current;
    const Ref<MenuChapterGroup> target = GetMenuChapterGroup(chapter);
    if (shown == target) {
        return;
    }
    if (IsCrossFade && shown) {
        shown->DoFade(false, param);
    }
    if (!target) {
        return;
    }
    const auto arrive = [this, target, onCompleted] {
        m_current = target;
        onCompleted();
    };
    if (IsCrossFade || !shown) {
        // With cross fade the old group is already fading out above, and with no old group there
        // is nothing to cover, so the target simply fades in.
        target->DoFade(true, param, {this, arrive});
    } else if (target->Owner().SiblingIndex() > shown->Owner().SiblingIndex()) {
        // The target lies above the shown group: it fades in over it, and the old one is hidden at
        // once when fully covered.
        const auto cover = [shown, arrive] {
            shown->DoFade(false, std::nullopt);
            arrive();
        };
        target->DoFade(true, param, {this, cover});
    } else {
        // The target lies beneath, so it appears at once and the shown group fades away on top of
        // it.
        target->DoFade(true, std::nullopt);
        shown->DoFade(false, param, {this, arrive});
    }
}

void MenuChapterChager::Hidden(const TweenParam& param) {
    if (m_current) {
        // Cleared so that a later Show of the same chapter fades it in instead of returning early.
        m_current->DoFade(false, param, {this, [this] { m_current = nullptr; }});
    }
}

MenuChapterGroup* MenuChapterChager::GetMenuChapterGroup(Chapter chapter) const {
    if (chapter >= Chapter::Ch1 && chapter <= Chapter::Ch6) {
        const std::array groups{Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6};
        // The chapters must be consecutive and the array in their order: Ch3 gives index 2, which
        // is Chapter3.
        return groups[static_cast<int>(chapter) - static_cast<int>(Chapter::Ch1)];
    }
    return chapter >= Chapter::DLC1 && chapter <= Chapter::DLC4 ? DLC.Get() : nullptr;
}

}  // namespace Marlo::UI
