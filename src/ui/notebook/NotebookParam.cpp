/*
 * Registers NotebookParam as an Asset type and ties a name to each of its data members, so that
 * reflection can reach them.
 */
#include "ui/notebook/NotebookParam.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookParam, Asset);

// The list is written by hand and covers every data member in the header. A field added there
// stays unknown to reflection until it gets an entry here.
void NotebookParam::Reflect(TypeBuilder<NotebookParam>& type) {
    // Each entry pairs a string with a member pointer. Renaming the member in C++ leaves the
    // string as it was, so the reflected name changes only if the string is edited too. The
    // entries keep the header's order, which makes the two lists easy to compare.
    type.Field("TweenMarkOpenAndClose", &NotebookParam::TweenMarkOpenAndClose)
        .Field("TweenMarkMoveIn", &NotebookParam::TweenMarkMoveIn)
        .Field("TweenMarkMoveOut", &NotebookParam::TweenMarkMoveOut)
        .Field("TweenMarkFadeIn", &NotebookParam::TweenMarkFadeIn)
        .Field("TweenMarkFadeOut", &NotebookParam::TweenMarkFadeOut)
        .Field("TweenHidden", &NotebookParam::TweenHidden)
        .Field("TweenIconToOpen", &NotebookParam::TweenIconToOpen)
        .Field("TweenOpenToIcon", &NotebookParam::TweenOpenToIcon)
        .Field("TweenCoverOpen", &NotebookParam::TweenCoverOpen)
        .Field("TweenCoverClose", &NotebookParam::TweenCoverClose)
        .Field("TweenFocusPoint", &NotebookParam::TweenFocusPoint)
        .Field("ScaleFocusPoint", &NotebookParam::ScaleFocusPoint)
        .Field("ScaleShakeBook", &NotebookParam::ScaleShakeBook)
        .Field("TweenShakeBook", &NotebookParam::TweenShakeBook)
        .Field("FadeClickBtn", &NotebookParam::FadeClickBtn)
        .Field("SoundTab", &NotebookParam::SoundTab)
        .Field("SoundOpenNotebook", &NotebookParam::SoundOpenNotebook)
        .Field("SoundCloseNotebook", &NotebookParam::SoundCloseNotebook)
        .Field("SoundTurnPage_1", &NotebookParam::SoundTurnPage_1)
        .Field("SoundTurnPage_2", &NotebookParam::SoundTurnPage_2)
        .Field("SoundTurnPage_3", &NotebookParam::SoundTurnPage_3)
        .Field("SoundTurnPage_4", &NotebookParam::SoundTurnPage_4)
        .Field("SoundTurnPage_5", &NotebookParam::SoundTurnPage_5)
        .Field("SoundTurnPage_6", &NotebookParam::SoundTurnPage_6);
}

}  // namespace Marlo::UI
