/*
 * Picks the card or the description page for an item and follows it until it closes. Get and Click
 * hand their work to the pop-up's WhenFree, and BeginPopUp runs inside that work, so the running
 * flag and the back key are taken only when the pop-up is really shown. They are given back by the
 * action that BeginPopUp returns, which the pop-up calls once its veil has faded.
 */
#include "ui/notebook/ItemPageHandler.h"

#include "engine/render/Texture.h"
#include "framework/extensions/SceneExtensions.h"
#include "services/input/BackController.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"

namespace Marlo::UI {

REGISTER_TYPE(ItemPageHandler, Component);

namespace {

/// The notebook is made as the pop-ups are, and its book goes from the thirtieth frame on, a picture a frame: these
/// follow it rather than upload in the same frames.
constexpr int FRAMES_BEFORE_SENDING_POP_UPS = 50;

}  // namespace

void ItemPageHandler::Reflect(TypeBuilder<ItemPageHandler>& type) {
    type.Field("m_chip", &ItemPageHandler::m_chip)
        .Field("m_desc", &ItemPageHandler::m_desc)
        .Field("m_param", &ItemPageHandler::m_param);
}

void ItemPageHandler::Init() {
    m_isRunning = false;
    for (ItemPageGroup* group : {&*m_chip, &*m_desc}) {
        group->Init(m_param);
        group->PlayEffectEvent.Add({this, &ItemPageHandler::PlayEffect});
    }
    // The pop-ups go to the device well before the first item is got, as the book does (`NotebookManager::Init`).
    const std::vector<std::shared_ptr<Texture>> shown = Owner().ShownPictures(Inactive::Include);
    StartRoutine(ExtensionMethods::SendPicturesAhead({shown.begin(), shown.end()}, FRAMES_BEFORE_SENDING_POP_UPS));
}

void ItemPageHandler::SetTargetPosition(Vec3 point) {
    m_chip->SetTargetPosition(point);
    m_desc->SetTargetPosition(point);
}

void ItemPageHandler::Get(const ItemInfo& info, Action onClose, Action onMoveStart, Action onMoveEnd) {
    UIManager::I()->Ingame->HiddenOS();
    if (info.GettingType == ItemGettingType::None) {
        return;
    }
    // OnlyIcon and CloseUp use the card, which closes by countdown; DescPage waits for a tap or
    // the back key.
    const bool isCard = info.GettingType != ItemGettingType::DescPage;
    ItemPageGroup& group = isCard ? *m_chip : *m_desc;
    // `info` is held by reference through the wait, so callers must pass a row that stays in
    // place.
    group.WhenFree({this, [=, this, &group, &info] {
                        group.Show(info, true, isCard, BeginPopUp(group, onClose), onMoveStart, onMoveEnd);
                    }});
}

void ItemPageHandler::Click(const ItemInfo& info, Action onClose) {
    UIManager::I()->Ingame->HiddenOS();
    if (info.ClickType == ItemClickType::DescPage) {
        m_desc->WhenFree({this, [=, this, &info] { m_desc->Show(info, false, false, BeginPopUp(*m_desc, onClose)); }});
    }
}

// The handler may go while a description is open, before its closing has released the key.
void ItemPageHandler::OnDestroy() { ReleaseBackKey(); }

Action ItemPageHandler::BeginPopUp(ItemPageGroup& group, Action onClose) {
    const bool isDescription = &group == m_desc;
    m_isRunning = true;
    if (isDescription) {
        m_holdsBackKey = true;
        BackController::Register(BackPriority::ItemPage, {&group, &ItemPageGroup::TriggerClose});
    }
    return {this, [this, isDescription, onClose] {
                // Cleared before onClose, so that a callback which asks IsRunning, or shows the
                // next item, finds this one finished.
                m_isRunning = false;
                if (isDescription) {
                    ReleaseBackKey();
                }
                onClose();
            }};
}

void ItemPageHandler::ReleaseBackKey() {
    // Both a closing and OnDestroy come here; the flag lets only the first of them unregister.
    if (std::exchange(m_holdsBackKey, false)) {
        BackController::Unregister(BackPriority::ItemPage);
    }
}

}  // namespace Marlo::UI
