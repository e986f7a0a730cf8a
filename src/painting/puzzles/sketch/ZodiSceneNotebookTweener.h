#pragma once

#include <string>

#include "services/tween/TweenParam.h"

namespace Marlo::Puzzles {

/// The opening of a sketch scene: the book is opened, shown with the pencil, and lowered to where it was authored.
class ZodiSceneNotebookTweener : public Component {
public:
    ContentEvent<> UnlockNPCEvent;  ///< The player may start tapping.

    void Play();
    /// Does nothing for an empty key.
    void ShowOS(const std::string& key);
    /// In the world.
    static Vec3 GetStartRectCenter(const Transform& rectangle);

    static void Reflect(TypeBuilder<ZodiSceneNotebookTweener>& type);

protected:
    void OnCreate() override;

private:
    Ref<Transform> m_book;
    Ref<Transform> m_bookClosePos;
    Ref<Transform> m_bookCenterPos;
    Ref<Transform> m_coverTop;
    Ref<Transform> m_coverOpenPos;
    Ref<Transform> m_coverClosePos;
    Ref<Transform> m_hand;
    Ref<Transform> m_handHiddenPos;
    Ref<Transform> m_handShowPos;
    Vec3 m_bookBottomPoint{0};
    Vec3 m_handBottomPoint{0};
    TweenParam m_coverOpenTween;
    TweenParam m_iconToOpenTween;
    TweenParam m_handMoveTween;
    TweenParam m_centerToBottomTween;
    std::string m_startOS;
    std::string m_notebookOpenOS;
};

}  // namespace Marlo::Puzzles
