/*
 * Keeps the list of owned items and brings the pages in line with it. AddItem queues the caller's
 * callback in CloseEvents, shows each new item's pictures and raises GetItemEvent for a pop-up,
 * whose closing arrives in OnGettingClosed. The queue is emptied at once, when a flight starts or
 * ends, or after the brush overlay, whichever comes first. InitItems fills the pages from a given
 * list without pop-ups. Other methods send pictures to the device before they are needed.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/SceneExtensions.h"
#include "services/GameLinks.h"
#include "services/audio/PraxAudioManager.h"
#include "services/language/LanguageManager.h"
#include "services/loading/LoadManager.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/settings/SettingManager.h"
#include "ui/IngameUI.h"
#include "ui/TemplateLoading.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/NotebookPage.h"
#include "ui/notebook/ZodiBrushHandler.h"
#include "ui/notebook/puzzles/NotebookMemoryPage.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::UI {
namespace {

/// A step is loaded in the frame in which the one before it ends, which has its own pictures and sounds to start.
constexpr int FRAMES_BEFORE_SENDING_ITEMS = 30;

}  // namespace

void NotebookManager::InitItems(std::vector<std::string> items) {
    LoadInfo();
    m_items = std::move(items);
    for (const std::string& key : m_items) {
        ShowPictures(key, false);
    }
    // After the loop, which raises m_maxPageNumber to the furthest page that accepted an item.
    GotoPage(m_maxPageNumber, false);
    CloseMark(m_currentTab, false);
    if (m_mode == FlowMode::Ingame) {
        m_missingCatPage->LoadRecord();
        m_umberPicturePage->LoadRecord();
    }
    ActiveHotSpots();
}

void NotebookManager::AddItem(const std::vector<std::string>& keys, Action onClose) {
    if (keys.empty()) {
        onClose();
        return;
    }
    CloseEvents.push_back(std::move(onClose));

    const Action invokeCloseEvents{this, &NotebookManager::InvokeCloseEvents};
    bool popsUp = false;
    bool waitsForMove = false;
    for (const std::string& key : keys) {
        // TryAdd comes first: an item on no page is still owned, but has nothing to show. One
        // already held is skipped whole.
        if (!ExtensionMethods::TryAdd(m_items, key) || !m_itemPages.contains(key)) {
            continue;
        }
        const ItemInfo& info = RequireInfo(key);
        popsUp |= info.GettingType != ItemGettingType::None;
        waitsForMove |= info.EndType != ItemEndType::None;
        // Only the moment that EndType names gets the callback. The first flight to report empties
        // the whole queue, so callbacks of other waiting calls run with it.
        ShowGettingItem(key, info.EndType == ItemEndType::MoveStart ? invokeCloseEvents : Action(),
                        info.EndType == ItemEndType::MoveEnd ? invokeCloseEvents : Action());

        if (const PigmentColor color = PigmentCacher::GetPigmentColor(key); color != PigmentColor::Unknown) {
            DeviceCacher::SavePigmentData(GameLinks::Get().CurrentMode(), color, false);
        }
    }
    // The answer is put off only when some item pops up and some item waits for a flight. OnlyIcon
    // with MoveEnd stays queued; OnlyIcon with an EndType of None, or an item already held, is
    // answered here.
    if (!popsUp || !waitsForMove) {
        InvokeCloseEvents();
    }
}

void NotebookManager::RemoveItem(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        ExtensionMethods::TryRemove(m_items, key);
        for (NotebookPage* page : PagesOf(key)) {
            page->UsingItem(key);
        }
    }
}

bool NotebookManager::HasItem(const std::string& key) const { return std::ranges::count(m_items, key) > 0; }

Routine NotebookManager::SendItemAhead(std::string key) {
    // Listed at once and held weakly, as the pages may go meanwhile.
    std::vector<std::weak_ptr<Texture>> pictures;
    // An unknown key is no error here, unlike in RequireInfo: pictures on its pages are sent all
    // the same.
    if (const ItemInfo* info = GetItemInfo(key)) {
        if (info->MainImage) {
            pictures.emplace_back(info->MainImage->GetTexture());
        }
        // Otherwise the frame in which it flies in opens the sound's file.
        if (!info->GetItemSound.empty()) {
            PraxAudioManager::I()->PreloadAudio(info->GetItemSound);
        }
    }
    for (const NotebookPage* page : PagesOf(key)) {
        if (const auto found = page->Items().find(key); found != page->Items().end()) {
            for (const NotebookItem* item : found->second) {
                for (const std::shared_ptr<Texture>& picture : item->Owner().ShownPictures()) {
                    pictures.emplace_back(picture);
                }
            }
        }
    }
    co_await ExtensionMethods::SendPicturesAhead(std::move(pictures));
}

void NotebookManager::SendItemsAhead(std::vector<std::string> keys) {
    if (!keys.empty()) {
        StartRoutine(SendItemsLater(std::move(keys)));
    }
}

// The keys are taken by value, as a coroutine keeps its own parameters but not what a reference
// points to, and the caller's list may be gone after 30 frames. Items go one after another, each
// waiting for the one before.
Routine NotebookManager::SendItemsLater(std::vector<std::string> keys) {
    co_await ExtensionMethods::PassFrames(FRAMES_BEFORE_SENDING_ITEMS);
    for (std::string& key : keys) {
        co_await SendItemAhead(std::move(key));
    }
}

const ItemInfo* NotebookManager::GetItemInfo(const std::string& key) {
    LoadInfo();
    const auto found = m_infos.find(key);
    return found == m_infos.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> NotebookManager::GetItemSubImage(const std::string& key) {
    return RequireInfo(key).LoadSubImage();
}

void NotebookManager::ShowClickItem(const std::string& key) {
    if (m_isLock) {
        return;
    }
    const ItemInfo& info = RequireInfo(key);
    if (info.ClickType == ItemClickType::DescPage) {
        ClickItemEvent.Invoke(info, {this, [this] { SwitchState(NotebookState::Open, true); }});
    } else if (info.ClickType == ItemClickType::OS) {
        RaiseAction(ActionType::OS_Lower, LanguageManager::GetItemDescKey(key));
    }
    // Also played for an item whose ClickType is None.
    PraxAudioManager::I()->PlaySoundOneShotMono(info.CheckItemSound);
}

void NotebookManager::TriggerGettingZodiBrush() {
    LoadManager::I()->Load<Template>(
        m_pathBrush, {this, [this](const std::shared_ptr<Template>& overlay) {
                          m_brush = AddTemplateChild(*m_rootBrush, *overlay).GetComponent<ZodiBrushHandler>();
                          // m_brush is set before this, because OnBrushEnded takes the overlay
                          // from it.
                          m_brush->Show({this, &NotebookManager::OnBrushEnded});
                      }});
}

// Fills the map on first use, so lookups work before InitItems has run. It holds pointers to the
// table's rows, which therefore must not move while the map is in use.
void NotebookManager::LoadInfo() {
    if (m_infos.empty()) {
        for (const ItemInfo& info : SettingManager::I().ItemInfos()) {
            m_infos.emplace(info.Key, &info);
        }
    }
}

const ItemInfo& NotebookManager::RequireInfo(const std::string& key) {
    if (const ItemInfo* info = GetItemInfo(key)) {
        return *info;
    }
    throw ContentError(fmt::format("The item table has no row \"{}\"", key));
}

// Gives an empty list for a key on no page, so callers can loop without asking first.
std::vector<Ref<NotebookPage>> NotebookManager::PagesOf(const std::string& key) const {
    return m_itemPages.contains(key) ? m_itemPages.at(key) : std::vector<Ref<NotebookPage>>();
}

void NotebookManager::ShowPictures(const std::string& key, bool isGetting) {
    for (NotebookPage* page : PagesOf(key)) {
        if (page->CheckItem(key, isGetting)) {
            // With a maximum of 2, a page 4 raises it to 4 and a page 1 leaves it.
            m_maxPageNumber = std::max(m_maxPageNumber, page->PageNumber());
        }
    }
}

void NotebookManager::ShowGettingItem(const std::string& key, Action onMoveStart, Action onMoveEnd) {
    ShowPictures(key, true);
    // Needs at least one page for the key, so AddItem looks in m_itemPages first. The page is
    // turned before the pop-up opens, and so is in place when the item flies in.
    GotoPage(PagesOf(key).back()->PageNumber(), false);

    if (const ItemInfo& info = RequireInfo(key); info.GettingType != ItemGettingType::None) {
        PraxAudioManager::I()->PlaySoundOneShotMono(info.GetItemSound);
        SwitchState(NotebookState::Getting, true);
        SetBlur(true);
        GetItemEvent.Invoke(info, {this, [this, type = info.GettingType] { OnGettingClosed(type); }}, onMoveStart,
                            onMoveEnd);
    }
    ActiveHotSpots();
}

void NotebookManager::OnGettingClosed(ItemGettingType type) {
    if (type == ItemGettingType::OnlyIcon) {
        SwitchState(NotebookState::Open, true);
    } else if (type == ItemGettingType::CloseUp) {
        SwitchState(NotebookState::Open, true, /*isLock=*/true, {});
    } else {
        // Only DescPage gets here, since ShowGettingItem raises no pop-up for None. The blur set
        // there is lifted again.
        TriggerToIcon();
        SetBlur(false);
    }
}

void NotebookManager::ActiveHotSpots() {
    for (const auto& [number, page] : m_numberPages) {
        page->ActiveHotSpot(m_maxPageNumber);
    }
}

void NotebookManager::InvokeCloseEvents() {
    // The queue is taken out first, because a callback may add items and with them callbacks of their own.
    for (const Action& onClose : std::exchange(CloseEvents, {})) {
        onClose();
    }
}

void NotebookManager::OnBrushEnded() {
    // The overlay is destroyed before ReleaseUnused, as what it still held would not count as
    // unused.
    std::exchange(m_brush, nullptr)->Owner().Destroy();
    Resources::ReleaseUnused();
    InvokeCloseEvents();
    UIManager::I()->Ingame->Mask().OnBlack(true);
}

}  // namespace Marlo::UI
