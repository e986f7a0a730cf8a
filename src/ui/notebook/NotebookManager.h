#pragma once

#include <map>

#include "engine/animation/Sequence.h"
#include "services/Chapter.h"
#include "services/events/ActionEvent.h"
#include "ui/notebook/ItemSetting.h"
#include "ui/notebook/NotebookState.h"

namespace Engine {
class Book;
class BoxCollider2D;
class Image;
}  // namespace Engine

namespace Marlo::Utilities {
struct TweenParam;
}

namespace Marlo::UI {

class NotebookColorsPage;
class NotebookFamiliarPaintingPage;
class NotebookMemoryPage;
class NotebookPage;
class NotebookParam;
class NotebookPuzzlePageBase;
class NotebookTab;
class PageFlipper;
class ZodiBrushHandler;

/// What the close button does.
enum class NotebookButton { Close, PuzzleExit, Hidden };

/// The player's book: it holds the items, shows them on its pages, and hosts the puzzles made of them.
///
/// Items are not saved; `Main` rebuilds them from the passed flows. Paper i carries page 2i - 1 on its front and
/// page 2i on its back, and a tab goes by the odd, right-hand page of its spread.
class NotebookManager : public Component {
public:
    /// These two show the pop-ups: (item, on close, on move start, on move end), and (item, on close).
    Event<const ItemInfo&, Action, Action, Action> GetItemEvent;
    Event<const ItemInfo&, Action> ClickItemEvent;
    /// The player has tapped the icon.
    Event<> OpenNotebookAction;

    /// Once, right after the notebook is made. It ends hidden.
    void Init();

    // Items (NotebookItems.cpp).
    /// Takes over the items of a loaded game, without pop-ups.
    void InitItems(std::vector<std::string> items);
    /// `onClose` runs when an item's `EndType` says so, or else at once.
    void AddItem(const std::vector<std::string>& keys, Action onClose = {});
    void AddItem(const std::string& key, Action onClose = {}) { AddItem(std::vector{key}, std::move(onClose)); }
    void RemoveItem(const std::vector<std::string>& keys);
    bool HasItem(const std::string& key) const;
    /// Sends what getting the item will show, its pop-up's picture and its pictures on the pages, to the device one
    /// a frame (`ExtensionMethods::SendPicturesAhead`), and has its sound decoded, so that the frame in which it flies
    /// in uploads and opens none of them. For one that is about to be got, such as the next item in an opened envelope.
    Routine SendItemAhead(std::string key);
    /// The same for items that a step gives at its end, such as a tap on an NPC, which is known as soon as the step
    /// is loaded: from a second on, after the step's own loading, one item after another.
    void SendItemsAhead(std::vector<std::string> keys);
    const std::vector<std::string>& Items() const { return m_items; }
    const ItemInfo* GetItemInfo(const std::string& key);
    /// The item's picture for the current language, if it has one.
    std::shared_ptr<Sprite> GetItemSubImage(const std::string& key);
    void ShowClickItem(const std::string& key);
    /// Plays the brush overlay, which ends on a black screen.
    void TriggerGettingZodiBrush();

    // Display states (NotebookStates.cpp).
    /// Cuts a running switch to another state short. While the notebook is locked for any other reason, the request
    /// is dropped and never calls back. With no items, `Open` and `Icon` end hidden.
    void SwitchState(NotebookState state, bool isTween, Action onTrigger = {});
    NotebookState State() const { return m_state; }
    bool IsLock() const { return m_isLock; }
    void SetLock(bool isLock) { m_isLock = isLock; }
    /// Whether it could be opened now.
    bool IsTriggerOpen() const { return m_state != NotebookState::Open && !m_isLock; }
    bool IsOpening() const { return m_state == NotebookState::Open; }
    bool IsHidden() const { return m_state == NotebookState::Hidden; }
    void SetBlur(bool show);

    // Pages and tabs (NotebookPages.cpp).
    static int GetPaperNumber(int page) { return page / 2 + 1; }
    static int GetPageNumber(int paper) { return paper * 2 - 1; }
    static int GetMarkNumber(int page) { return page / 2 * 2 + 1; }
    int CheckPageNumber(int page) const;
    void GotoPage(int page, bool isTween);
    void ClickGotoPage(int page);
    void TweenMark(int page, bool isMark, bool isTween, Action onCompleted = {});
    void OpenMark(int page, bool isTween, Action onCompleted = {});
    /// Gives the seconds that it takes.
    float CloseMark(int page, bool isTween, Action onCompleted = {});
    /// Whether the tab of that page shows its mark.
    bool IsMarked(int page) const;
    bool IsBookDragging() const;

    // The puzzles on its pages.
    /// Starts a page's puzzle, unless the notebook is locked.
    void PuzzleStart(NotebookPuzzlePageBase& page);
    /// Lifts a board above the pages. If it may be left half way, the close button runs `onClick`.
    void PuzzleStart(SceneObject& puzzle, bool isLeaveHalfway, Action onClick);
    /// Puts it back. `events` are raised when the player next closes the book.
    void PuzzleEnd(SceneObject& puzzle, bool isLeaveHalfway, std::optional<std::vector<ActionEvent>> events = {});
    /// Starts the page's puzzle as soon as the book is open.
    void TriggerAutoPuzzle(NotebookPuzzlePageBase& page);
    void TweenToOpenCompleted();

    // The book's body.
    /// Where an item flies to, in the world.
    Vec3 GettingPoint() const;
    /// A bounce, with a glow if `isShine`.
    void PlayBookEffect(bool isShine, Action fnCompleteEvent);
    void FocusPoint(const Transform& target, Action fnCompleted);
    void ResetFocus();
    void SetButtonMode(NotebookButton mode, bool isTween);

    // The controls of the template.
    void TriggerToOpen();
    void TriggerToIcon();
    void TriggerPointerDown_Book();
    void TriggerPointerUp_Book();
    void TriggerDragLeftPage();
    void TriggerDragRightPage();
    void TriggerDragRelease();
    void TriggerClick_CloseButton();
    void TriggerClick_GoHome();

    static void Reflect(TypeBuilder<NotebookManager>& type);

protected:
    void OnDestroy() override;

private:
    void InitTabs();
    void InitPuzzlePages();
    void InitPage(SceneObject* pageObject, int number);
    void CalculatePositions();
    void OnBoarderMaskClick();

    Routine SendItemsLater(std::vector<std::string> keys);
    void LoadInfo();
    const ItemInfo& RequireInfo(const std::string& key);
    std::vector<Ref<NotebookPage>> PagesOf(const std::string& key) const;
    void ShowPictures(const std::string& key, bool isGetting);
    void ShowGettingItem(const std::string& key, Action onMoveStart, Action onMoveEnd);
    void OnGettingClosed(ItemGettingType type);
    void ActiveHotSpots();
    void InvokeCloseEvents();
    void OnBrushEnded();

    /// `isLock` keeps the notebook locked when the switch has ended.
    void SwitchState(NotebookState state, bool isTween, bool isLock, Action fnTriggerEvent);
    void TweenToOpen(NotebookState current, bool isTween, Action onDone);
    void TweenToIcon(NotebookState current, bool isTween, Action onDone);
    void TweenToHidden(NotebookState current, bool isTween, Action onDone);
    void TweenToGetting(NotebookState current, bool isTween, Action onDone);
    /// Where the body stands as an icon, in its parent's space.
    Vec3 IconPose() const;
    Vec3 HiddenPose() const { return IconPose() + m_hiddenPos; }
    /// An opened cover is hidden at the end.
    Tween SlideCover(bool isOpening, const TweenParam& param, Action onDone = {}, Action onStart = {});
    void PlaceCover(Vec3 position, bool isShown);
    void ShowShut();

    const std::string& GetTurnPageSoundWithCount(int count) const;

    std::map<std::string, const ItemInfo*> m_infos;
    std::vector<std::string> m_items;  ///< In order of getting.
    std::vector<Action> CloseEvents;
    Ref<NotebookPuzzlePageBase> m_autoPuzzle;
    NotebookButton m_btnMode = NotebookButton::Close;
    Sequence m_sequence;  ///< Of the switch that is running.
    FlowMode m_mode = FlowMode::Ingame;
    std::shared_ptr<NotebookParam> m_param;
    Ref<Transform> m_centerPoint;
    Ref<Transform> m_rightBottomPoint;
    Ref<Transform> m_moveRoot;
    Ref<SceneObject> m_bookRoot;
    Ref<Image> m_closeButton;
    Ref<Image> m_homeButton;
    Ref<SceneObject> m_trigger;  ///< The icon's tap area.
    Vec3 m_hiddenPos{0};         ///< From the icon pose to the hidden one.
    Vec3 m_iconPos{0};           ///< And back.
    Ref<Book> m_book;
    Ref<PageFlipper> m_flipper;
    Ref<Transform> m_gettingPoint;
    Ref<Transform> m_coverTop;
    Ref<Transform> m_coverClose;
    Ref<Transform> m_coverOpen;
    Vec3 m_coverClosePos{0};  ///< Both in the space of the cover's parent, so they hold wherever the body is.
    Vec3 m_coverOpenPos{0};
    std::vector<Ref<NotebookTab>> m_tabList;
    std::map<int, Ref<NotebookTab>> m_tabs;
    int m_currentTab = -1;
    Ref<Image> m_imgShine;
    float m_alphaShine = 0.4f;
    Ref<NotebookColorsPage> m_colorsPage;
    Ref<NotebookMemoryPage> m_sunFlowerPage;
    Ref<NotebookMemoryPage> m_missingCatPage;
    Ref<NotebookFamiliarPaintingPage> m_familiarPaintingPage;
    Ref<NotebookMemoryPage> m_umberPicturePage;
    Ref<SceneObject> m_puzzleRoot;
    Ref<BoxCollider2D> m_maskCollider;  ///< Keeps taps off the pages behind a lifted board.
    float m_maskPosZ = -3;
    Ref<SceneObject> m_defaultParent;
    std::string m_pathBrush;
    Ref<SceneObject> m_rootBrush;
    Ref<ZodiBrushHandler> m_brush;
    NotebookState m_state = NotebookState::Open;
    std::map<std::string, std::vector<Ref<NotebookPage>>> m_itemPages;
    std::map<int, Ref<NotebookPage>> m_numberPages;
    int m_maxPageNumber = 1;  ///< The furthest page with an item.
    Action ClickEvent;        ///< Takes the next click of the close button.
    bool m_isLock = false;
};

}  // namespace Marlo::UI
