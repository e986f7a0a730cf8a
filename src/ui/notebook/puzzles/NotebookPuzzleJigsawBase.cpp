/*
 * Keeps track of which jigsaw pieces have been joined, and raises CompletedEvent when one group
 * holds them all. A drop reaches CombineItems through a piece's CombineEvent; that picks the
 * parent, and OnCombine then changes both the scene tree and m_combines, which must stay in step.
 * LoadRecord rebuilds saved groups through the same OnCombine, and Reposition writes them out when
 * a board is left. Init must run first, since it fills m_items, the list in which keys are looked
 * up. The subclasses differ only in whether and where the record is kept.
 */
#include "ui/notebook/puzzles/NotebookPuzzleJigsawBase.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/SceneExtensions.h"
#include "framework/util/StringHelper.h"
#include "services/audio/PraxAudioManager.h"
#include "services/save/DeviceCacher.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookPuzzleJigsawBase, Component);
REGISTER_TYPE(NotebookPuzzleMissingCatJigsaw, NotebookPuzzleJigsawBase);
REGISTER_TYPE(NotebookPuzzlePictureJigsaw, NotebookPuzzleJigsawBase);
REGISTER_TYPE(NotebookPuzzleSunFlowerJigsaw, NotebookPuzzleJigsawBase);

void JigsawCombineGroup::AddSub(const std::string& key) { ExtensionMethods::TryAdd(Sub, key); }

void NotebookPuzzleJigsawBase::Reflect(TypeBuilder<NotebookPuzzleJigsawBase>& type) {
    type.Field("m_blackImage", &NotebookPuzzleJigsawBase::m_blackImage)
        .Field("m_itemRoot", &NotebookPuzzleJigsawBase::m_itemRoot)
        .Field("m_minEdge", &NotebookPuzzleJigsawBase::m_minEdge)
        .Field("m_maxEdge", &NotebookPuzzleJigsawBase::m_maxEdge)
        .Field("m_timeCombine", &NotebookPuzzleJigsawBase::m_timeCombine)
        .Field("m_fxCombine", &NotebookPuzzleJigsawBase::m_fxCombine)
        .Field("m_clickFirstPiece", &NotebookPuzzleJigsawBase::m_clickFirstPiece)
        .Field("m_spreadSound", &NotebookPuzzleJigsawBase::m_spreadSound)
        .Field("m_grabSound", &NotebookPuzzleJigsawBase::m_grabSound)
        .Field("m_dropSound", &NotebookPuzzleJigsawBase::m_dropSound)
        .Field("m_autoMoveSound", &NotebookPuzzleJigsawBase::m_autoMoveSound)
        .Field("m_effectSound", &NotebookPuzzleJigsawBase::m_effectSound)
        .Field("m_puzzleSuccessSound", &NotebookPuzzleJigsawBase::m_puzzleSuccessSound)
        .Operation("Finished", &NotebookPuzzleJigsawBase::Finished);
}

void NotebookPuzzleJigsawBase::Init() {
    // Inactive pieces are included because IsGetAllItems and the finish test both go by m_items: a
    // hidden piece left out would let the puzzle end without it.
    const std::vector<JigsawItemHandler*> pieces =
        m_itemRoot->GetComponentsInChildren<JigsawItemHandler>(Inactive::Include);
    for (JigsawItemHandler* piece : pieces) {
        piece->Init(pieces, m_minEdge, m_maxEdge);
        piece->SortEvent.Add({this, &NotebookPuzzleJigsawBase::SortItems});
        piece->CombineEvent.Add({this, &NotebookPuzzleJigsawBase::CombineItems});
        piece->OnPressItem.Add({this, &NotebookPuzzleJigsawBase::PlayDragStartSound});
        piece->OnReleaseItem.Add({this, &NotebookPuzzleJigsawBase::PlayDragEndSound});
    }
    m_items.assign(pieces.begin(), pieces.end());
    UIHepler::SetImageAlpha(m_blackImage, 0, true);
}

bool NotebookPuzzleJigsawBase::IsGetAllItems() const {
    return std::ranges::all_of(m_items, &JigsawItemHandler::IsGetting);
}

bool NotebookPuzzleJigsawBase::IsGetting(const std::string& key) const {
    // The lookup comes first, so a key from a record that no piece has counts as not owned, and
    // Piece() is not asked for it.
    return FindPiece(key) && Piece(key).IsGetting();
}

// Parents count too: groups of 3 and 2 make 5. The page compares this with the number of pieces
// owned.
int NotebookPuzzleJigsawBase::RecordCount() const {
    int count = 0;
    for (const auto& [parent, group] : m_combines) {
        count += group.Count();
    }
    return count;
}

void NotebookPuzzleJigsawBase::Hidden(Action onDone) {
    StepAll(m_items, &JigsawItemHandler::Hidden, std::move(onDone));
}

void NotebookPuzzleJigsawBase::TriggerStart(Action onDone) {
    StepAll(ExtensionMethods::FindAll(m_items, &JigsawItemHandler::IsGetting), &JigsawItemHandler::TriggerStart,
            std::move(onDone));
    PraxAudioManager::I()->PlaySoundOneShotMono(m_spreadSound);
}

void NotebookPuzzleJigsawBase::TriggerEnd(Action onDone) {
    StepAll(m_items, &JigsawItemHandler::TriggerEnd, std::move(onDone));
}

void NotebookPuzzleJigsawBase::Reposition(Action onDone) {
    const auto loose = ExtensionMethods::FindAll(
        m_items, [](const Ref<JigsawItemHandler>& piece) { return piece->IsGetting() && !piece->IsCompleted; });
    // All moves take the same time, and end in the order in which they began.
    std::size_t movesLeft = m_combines.size() + loose.size();
    if (movesLeft == 0) {
        onDone();
    }
    // movesLeft counts down as the moves are handed out, so the last one alone gets onDone: with 1
    // group and 2 loose pieces it goes 3, 2, 1, 0, and the second loose piece carries it. Only the
    // parent glides, taking its subs along as children. Sub is copied into the callback because
    // m_combines may change before the move ends.
    for (const auto& [parent, group] : m_combines) {
        Piece(parent).Reposition(true, {this, [this, subs = group.Sub, then = --movesLeft == 0 ? onDone : Action()] {
                                            for (const std::string& sub : subs) {
                                                Piece(sub).Reposition(false);
                                            }
                                            then();
                                        }});
    }
    for (JigsawItemHandler* piece : loose) {
        piece->Owner().SetAsLastSibling();
        piece->Reposition(true, --movesLeft == 0 ? onDone : Action());
    }
    if (!loose.empty()) {
        SortItems();
    }
    SaveData(m_combines);
}

void NotebookPuzzleJigsawBase::PlayFXCombine(Action onDone) {
    // The effect is optional. The timer calls back, not the animator, so the page goes on without
    // one.
    if (m_fxCombine) {
        m_fxCombine->SetTrigger("Play");
    }
    UIHepler::SetImageAlpha(m_blackImage, 1, true);
    CallAfter(m_timeCombine, std::move(onDone));
}

void NotebookPuzzleJigsawBase::LoadRecord() {
    m_combines.clear();
    for (const JigsawCombineGroup& group : GetData()) {
        for (const std::string& sub : group.Sub) {
            // A damaged record may name a piece twice.
            if (sub != group.Parent && !Piece(sub).IsCompleted &&
                &Piece(group.Parent).Leader() == &Piece(group.Parent)) {
                OnCombine(Piece(sub), Piece(group.Parent));
            }
        }
    }
    for (const auto& [parent, group] : m_combines) {
        // The parent is placed before its subs: they are its children now, and moving it later
        // would shift them again.
        Piece(parent).SetState(true);
        for (const std::string& sub : group.Sub) {
            Piece(sub).SetState(true);
        }
    }
}

void NotebookPuzzleJigsawBase::SortItems() {
    // Gives the root's direct children 0, -1, -2 and so on in sibling order. Joined pieces sit
    // under their parent and are not touched.
    for (float z = 0; const SceneObject* child : m_itemRoot->Children()) {
        ExtensionMethods::SetLocalPositionZ(child->GetTransform(), z--);
    }
}

// GroupOf hands out copies, which the merge needs, as it erases the dropped group and still reads
// its keys afterwards. With no group yet, the piece that was met becomes the parent. With one
// group, the loose piece joins it, whichever of the two was dropped. Two pieces of the same group
// change nothing.
void NotebookPuzzleJigsawBase::CombineItems(JigsawItemHandler& dropped, JigsawItemHandler& met) {
    const std::optional<JigsawCombineGroup> metGroup = GroupOf(met);
    const std::optional<JigsawCombineGroup> droppedGroup = GroupOf(dropped);
    if (!metGroup) {
        droppedGroup ? OnCombine(met, Piece(droppedGroup->Parent)) : OnCombine(dropped, met);
    } else if (!droppedGroup) {
        OnCombine(dropped, Piece(metGroup->Parent));
    } else if (droppedGroup->Parent != metGroup->Parent) {
        m_combines.erase(droppedGroup->Parent);
        // If A with B and C is dropped on D with E, then B, C and at last A go under D. The count
        // of D's group rises to 3, 4 and 5, so a full board is seen on the last step only, when no
        // piece is still to be moved.
        for (const std::string& sub : droppedGroup->Sub) {
            OnCombine(Piece(sub), Piece(metGroup->Parent));
        }
        OnCombine(Piece(droppedGroup->Parent), Piece(metGroup->Parent));
    }
}

void NotebookPuzzleJigsawBase::OnCombine(JigsawItemHandler& piece, JigsawItemHandler& parent) {
    piece.RemoveRigidbody();
    piece.Owner().SetParent(&parent.Owner());
    JigsawCombineGroup& group = m_combines[parent.Key()];
    group.Parent = parent.Key();
    group.AddSub(piece.Key());
    parent.IsParent = true;
    piece.IsParent = false;
    parent.IsCompleted = piece.IsCompleted = true;

    // The event goes out while m_combines is still whole. Emptying it afterwards leaves a solved
    // board with no groups, and ends the life of what `group` refers to, so nothing may use that
    // past this point.
    if (IsGetAllItems() && group.Count() >= std::ssize(m_items)) {
        Finished();
        m_combines.clear();
    }
}

std::vector<JigsawCombineGroup> NotebookPuzzleJigsawBase::ListToGroup(const std::vector<std::string>& lines) const {
    std::vector<JigsawCombineGroup> groups;
    for (const std::string& line : lines) {
        const std::vector<std::string> keys = StringHelper::Split(line, ',');
        // A group needs a parent and at least one more key. From "a,b,c" with c not owned comes a
        // with b; if a is not owned the whole line is dropped, b included.
        if (keys.size() >= 2 && IsGetting(keys.front())) {
            JigsawCombineGroup& group = groups.emplace_back(keys.front());
            std::copy_if(keys.begin() + 1, keys.end(), std::back_inserter(group.Sub),
                         [this](const std::string& key) { return IsGetting(key); });
        }
    }
    return groups;
}

// The reverse of ListToGroup: parent a with subs b and c becomes "a,b,c". A comma inside a key
// would split it on loading.
std::vector<std::string> NotebookPuzzleJigsawBase::DictionaryToList(const Groups& groups) {
    std::vector<std::string> lines;
    for (const auto& [parent, group] : groups) {
        if (!group.Parent.empty()) {
            std::string& line = lines.emplace_back(group.Parent);
            for (const std::string& sub : group.Sub) {
                line += "," + sub;
            }
        }
    }
    return lines;
}

void NotebookPuzzleJigsawBase::PlayFirstPieceSound() const {
    PraxAudioManager::I()->PlaySoundOneShotMono(m_clickFirstPiece);
}

void NotebookPuzzleJigsawBase::PlayAutoMoveSound() const {
    PraxAudioManager::I()->PlaySoundOneShotMono(m_autoMoveSound);
}

void NotebookPuzzleJigsawBase::PlayPuzzleSuccessSound() const {
    PraxAudioManager::I()->PlaySoundOneShotMono(m_puzzleSuccessSound);
}

void NotebookPuzzleJigsawBase::PlayEffectSound() const { PraxAudioManager::I()->PlaySoundOneShotMono(m_effectSound); }

void NotebookPuzzleJigsawBase::PlayDragStartSound() const { PraxAudioManager::I()->PlaySoundOneShotMono(m_grabSound); }

void NotebookPuzzleJigsawBase::PlayDragEndSound() const { PraxAudioManager::I()->PlaySoundOneShotMono(m_dropSound); }

void NotebookPuzzleJigsawBase::Fast() {
    m_dropSound = m_effectSound = "Puzzle/Notebook/Jigsaw_All/drop";
    m_grabSound = "Puzzle/Notebook/Jigsaw_All/grab";
    m_spreadSound = "Puzzle/Notebook/Jigsaw_All/spread";
}

JigsawItemHandler* NotebookPuzzleJigsawBase::FindPiece(const std::string& key) const {
    const auto found = std::ranges::find(m_items, key, &JigsawItemHandler::Key);
    return found == m_items.end() ? nullptr : found->Get();
}

std::optional<JigsawCombineGroup> NotebookPuzzleJigsawBase::GroupOf(const JigsawItemHandler& piece) const {
    for (const auto& [parent, group] : m_combines) {
        if (group.IsCombine(piece.Key())) {
            return group;
        }
    }
    return std::nullopt;
}

// The last piece alone carries onDone, so with no pieces it is not called at all, as in
// TriggerStart when none is owned.
void NotebookPuzzleJigsawBase::StepAll(const std::vector<Ref<JigsawItemHandler>>& pieces, Step step, Action onDone) {
    UIHepler::SetImageAlpha(m_blackImage, 0, true);
    for (JigsawItemHandler* piece : pieces) {
        (piece->*step)(piece == pieces.back() ? onDone : Action());
    }
}

// Writes the list that GetData hands back to ListToGroup, so both must stay with the same record.
void NotebookPuzzleMissingCatJigsaw::SaveData(const Groups& groups) {
    DeviceCacher::SaveMissingCatJigsawData(DictionaryToList(groups));
}

std::vector<JigsawCombineGroup> NotebookPuzzleMissingCatJigsaw::GetData() const {
    return ListToGroup(DeviceCacher::GameData().MissingCatJigsaw);
}

void NotebookPuzzlePictureJigsaw::SaveData(const Groups& groups) {
    DeviceCacher::SavePictureJigsawData(DictionaryToList(groups));
}

std::vector<JigsawCombineGroup> NotebookPuzzlePictureJigsaw::GetData() const {
    return ListToGroup(DeviceCacher::GameData().PictureJigsaw);
}

}  // namespace Marlo::UI
