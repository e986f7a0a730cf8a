/*
 * Plays the opening of the notebook as one sequence of moves, captions and letter box changes.
 * OnCreate first remembers where the book and the hand were authored, then puts them in their
 * starting places, and Play later brings both back to the remembered points. Positions are set and
 * tweened in world space, with the markers as end points.
 */
#include "painting/puzzles/sketch/ZodiSceneNotebookTweener.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "painting/tools/ShapedTween.h"
#include "services/events/ActionEvent.h"
#include "services/tween/TweenParam.h"
#include "ui/UIManager.h"
#include "ui/overlays/LetterBoxHandler.h"

namespace Marlo::Puzzles {

namespace {

LetterBoxHandler& LetterBox() { return UIManager::I()->LetterBox(); }

Tween Move(Transform& target, Vec3 end, const TweenParam& param) {
    return Shaped(Tweens::Move(target, end, param.Time), param);
}

}  // namespace

REGISTER_TYPE(ZodiSceneNotebookTweener, Component);

void ZodiSceneNotebookTweener::Reflect(TypeBuilder<ZodiSceneNotebookTweener>& type) {
    type.Field("m_book", &ZodiSceneNotebookTweener::m_book)
        .Field("m_bookClosePos", &ZodiSceneNotebookTweener::m_bookClosePos)
        .Field("m_bookCenterPos", &ZodiSceneNotebookTweener::m_bookCenterPos)
        .Field("m_coverTop", &ZodiSceneNotebookTweener::m_coverTop)
        .Field("m_coverOpenPos", &ZodiSceneNotebookTweener::m_coverOpenPos)
        .Field("m_coverClosePos", &ZodiSceneNotebookTweener::m_coverClosePos)
        .Field("m_hand", &ZodiSceneNotebookTweener::m_hand)
        .Field("m_handHiddenPos", &ZodiSceneNotebookTweener::m_handHiddenPos)
        .Field("m_handShowPos", &ZodiSceneNotebookTweener::m_handShowPos)
        .Field("m_coverOpenTween", &ZodiSceneNotebookTweener::m_coverOpenTween)
        .Field("m_iconToOpenTween", &ZodiSceneNotebookTweener::m_iconToOpenTween)
        .Field("m_handMoveTween", &ZodiSceneNotebookTweener::m_handMoveTween)
        .Field("m_centerToBottomTween", &ZodiSceneNotebookTweener::m_centerToBottomTween)
        .Field("m_startOS", &ZodiSceneNotebookTweener::m_startOS)
        .Field("m_notebookOpenOS", &ZodiSceneNotebookTweener::m_notebookOpenOS)
        .Field("UnlockNPCEvent", &ZodiSceneNotebookTweener::UnlockNPCEvent)
        .Operation("Play", &ZodiSceneNotebookTweener::Play)
        .Operation("ShowOS", &ZodiSceneNotebookTweener::ShowOS);
}

void ZodiSceneNotebookTweener::OnCreate() {
    // Both authored positions must be read before the moves below, which overwrite them. They are
    // where Play leaves the book and the hand.
    m_bookBottomPoint = m_book->Position();
    m_handBottomPoint = m_hand->Position();
    // The closed book is centred on its marker's rectangle, while the cover and the hand take
    // their markers' own positions.
    m_book->SetPosition(GetStartRectCenter(*m_bookClosePos));
    m_coverTop->SetPosition(m_coverClosePos->Position());
    m_hand->SetPosition(m_handHiddenPos->Position());
    LetterBox().Show();
}

void ZodiSceneNotebookTweener::Play() {
    const Action hideCover{this, [this] { m_coverTop->Owner().SetActive(false); }};
    // The hand returns to its authored place in one jump, which waits until the move to the hidden
    // position is over.
    const Action restHand{this, [this] { m_hand->SetPosition(m_handBottomPoint); }};
    // Appended steps wait for the one before, so UnlockNPCEvent comes when the hand has arrived
    // and before it leaves again. The joined book move runs alongside the hand's last move, and
    // the letter box goes once both are done. End positions are read while the sequence is built,
    // so a marker moved afterwards does not change a running opening.
    Sequence::Create()
        .AppendCallback({this, [this] { ShowOS(m_startOS); }})
        .AppendCallback({this, [] { LetterBox().Show(); }})
        .Append(Move(*m_coverTop, m_coverOpenPos->Position(), m_coverOpenTween).OnComplete(hideCover))
        .Append(Move(*m_book, m_bookCenterPos->Position(), m_iconToOpenTween))
        .AppendCallback({this, [this] { ShowOS(m_notebookOpenOS); }})
        .Append(Move(*m_hand, m_handShowPos->Position(), m_handMoveTween))
        .AppendCallback({this, [this] { UnlockNPCEvent.Invoke(); }})
        .Append(Move(*m_hand, m_handHiddenPos->Position(), m_handMoveTween).OnComplete(restHand))
        .Join(Move(*m_book, m_bookBottomPoint, m_centerToBottomTween))
        .AppendCallback({this, [] { LetterBox().Hide(); }});
}

void ZodiSceneNotebookTweener::ShowOS(const std::string& key) {
    // Either caption of the opening may be left empty in content, and its step then passes without
    // raising an action.
    if (!key.empty()) {
        RaiseAction(ActionType::OS_Lower, key);
    }
}

Vec3 ZodiSceneNotebookTweener::GetStartRectCenter(const Transform& rectangle) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectangle.WorldCorners();
    // The middle of two opposite corners is the centre wherever the pivot lies: corners (0, 0) and
    // (4, 2) give (2, 1).
    return (bottomLeft + topRight) / 2.f;
}

}  // namespace Marlo::Puzzles
