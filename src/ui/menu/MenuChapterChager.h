#pragma once

#include "services/Chapter.h"
#include "services/tween/TweenParam.h"

namespace Marlo::UI {

class MenuChapterGroup;

/// Shows one chapter's group at a time. A change counts only once it has ended, so changes must not overlap.
class MenuChapterChager : public Component {
public:
    bool IsCrossFade = false;  ///< Otherwise only the upper of the two groups fades, so opaque ones leave no gap.
    Ref<MenuChapterGroup> Chapter1;
    Ref<MenuChapterGroup> Chapter2;
    Ref<MenuChapterGroup> Chapter3;
    Ref<MenuChapterGroup> Chapter4;
    Ref<MenuChapterGroup> Chapter5;
    Ref<MenuChapterGroup> Chapter6;
    Ref<MenuChapterGroup> DLC;  ///< For the whole second story.

    /// Hides every group.
    void Init();
    void Show(bool isShow, Chapter chapter, const TweenParam& param);
    /// Never calls back for the group that is shown already, or for a chapter that has none.
    void Change(Chapter chapter, const TweenParam& param, Action onCompleted = {});
    void Hidden(const TweenParam& param);
    MenuChapterGroup* GetMenuChapterGroup(Chapter chapter) const;

    static void Reflect(TypeBuilder<MenuChapterChager>& type);

private:
    Ref<MenuChapterGroup> m_current;
    bool m_isInit = false;
};

}  // namespace Marlo::UI
