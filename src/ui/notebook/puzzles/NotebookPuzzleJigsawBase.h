#pragma once

#include "ui/notebook/puzzles/JigsawItemHandler.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Marlo::UI {

/// Pieces that have been joined and move as one.
struct JigsawCombineGroup {
    std::string Parent;
    std::vector<std::string> Sub;  ///< In order of joining.

    int Count() const { return static_cast<int>(Sub.size()) + 1; }
    void AddSub(const std::string& key);
    bool ParentContains(const std::string& key) const { return Parent == key; }
    bool SubContains(const std::string& key) const { return std::ranges::count(Sub, key) > 0; }
    bool IsCombine(const std::string& key) const { return ParentContains(key) || SubContains(key); }
};

/// A jigsaw's board: it keeps the groups, and is solved when one of them holds every piece.
class NotebookPuzzleJigsawBase : public Component {
public:
    using Groups = std::map<std::string, JigsawCombineGroup>;  ///< By the parent's key.

    Event<> CompletedEvent;

    void Init();
    bool IsGetAllItems() const;
    bool IsGetting(const std::string& key) const;
    /// How many pieces are in groups.
    int RecordCount() const;

    // Each calls back with its last piece.
    void Hidden(Action onDone = {});
    void TriggerStart(Action onDone = {});
    void TriggerEnd(Action onDone);
    /// Puts a half-done board to rest, and saves its groups.
    void Reposition(Action onDone);
    void PlayFXCombine(Action onDone);
    /// Rebuilds the saved groups.
    void LoadRecord();

    /// Brings later siblings to the front for the pointer, as they are for the eye.
    void SortItems();
    void CombineItems(JigsawItemHandler& dropped, JigsawItemHandler& met);
    void OnCombine(JigsawItemHandler& piece, JigsawItemHandler& parent);
    void Finished() { CompletedEvent.Invoke(); }

    /// A group is saved as its keys with commas between, the parent's first. Pieces that are not owned are dropped.
    std::vector<JigsawCombineGroup> ListToGroup(const std::vector<std::string>& lines) const;
    static std::vector<std::string> DictionaryToList(const Groups& groups);

    void PlayFirstPieceSound() const;
    void PlayAutoMoveSound() const;
    void PlayPuzzleSuccessSound() const;
    void PlayEffectSound() const;
    void PlayDragStartSound() const;
    void PlayDragEndSound() const;
    /// For authoring: fills in the usual sounds.
    void Fast();

    static void Reflect(TypeBuilder<NotebookPuzzleJigsawBase>& type);

protected:
    virtual void SaveData(const Groups&) {}
    virtual std::vector<JigsawCombineGroup> GetData() const { return {}; }

private:
    using Step = void (JigsawItemHandler::*)(Action);

    JigsawItemHandler* FindPiece(const std::string& key) const;
    JigsawItemHandler& Piece(const std::string& key) const { return *Ref(FindPiece(key)); }
    std::optional<JigsawCombineGroup> GroupOf(const JigsawItemHandler& piece) const;
    /// Hides the backdrop, and takes each of `pieces` through `step`.
    void StepAll(const std::vector<Ref<JigsawItemHandler>>& pieces, Step step, Action onDone);

    Ref<Image> m_blackImage;
    Ref<SceneObject> m_itemRoot;
    Vec2 m_minEdge{0};
    Vec2 m_maxEdge{0};
    float m_timeCombine = 0;
    Ref<Animator> m_fxCombine;
    std::string m_clickFirstPiece;
    std::string m_spreadSound;
    std::string m_grabSound;
    std::string m_dropSound;
    std::string m_autoMoveSound;
    std::string m_effectSound;
    std::string m_puzzleSuccessSound;
    std::vector<Ref<JigsawItemHandler>> m_items;
    Groups m_combines;
};

class NotebookPuzzleMissingCatJigsaw : public NotebookPuzzleJigsawBase {
protected:
    void SaveData(const Groups& groups) override;
    std::vector<JigsawCombineGroup> GetData() const override;
};

class NotebookPuzzlePictureJigsaw : public NotebookPuzzleJigsawBase {
protected:
    void SaveData(const Groups& groups) override;
    std::vector<JigsawCombineGroup> GetData() const override;
};

/// Its groups are not saved.
class NotebookPuzzleSunFlowerJigsaw : public NotebookPuzzleJigsawBase {};

}  // namespace Marlo::UI
