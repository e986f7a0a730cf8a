/*
 * Turns a tap on an object inside a puzzle into items for the notebook. The tap hides the object
 * and passes its keys to the listeners of `ClickEvent`, together with an action that raises
 * `OnNotebookClose` when a listener runs it. Apart from play, a content rule walks the puzzle
 * templates and reports a one-item getter whose picture differs from the one in the item table.
 */
#include "puzzles/framework/PuzzleItemGetter.h"

#include <algorithm>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/input/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "puzzles/framework/PuzzleSetting.h"
#include "services/settings/SettingManager.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/notebook/ItemSetting.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::Puzzles {

namespace {

/// What is picked up in a close-up is the picture that the notebook then keeps of it, so that a player who has seen
/// the piece knows it again on the notebook's page.
void CheckPrizePictures(ContentCheck& check) {
    SettingManager& settings = SettingManager::I();
    const auto& items = settings.ItemInfos();
    for (const PuzzleInfo* puzzle : settings.PuzzleInfos()) {
        const auto source = Resources::Load<Template>(puzzle->Path);
        if (!source) {
            continue;  // The puzzle table's own check reports it.
        }
        for (const PuzzleItemGetter* getter :
             source->Prototype().GetComponentsInChildren<PuzzleItemGetter>(Inactive::Include)) {
            const Image* image = getter->GetComponent<Image>();
            // A getter with several keys has no single item to compare its picture with, so only
            // those with exactly one key go on.
            if (!image || !image->GetSprite() || getter->Keys.size() != 1) {
                continue;
            }
            const auto item = std::ranges::find(items, getter->Keys.front(), &ItemInfo::Key);
            // Pictures are compared by resource path, so two files with the same pixels still
            // count as different. A key without an item, or an item without a main picture, is
            // passed over.
            if (item != items.end() && item->MainImage &&
                item->MainImage->ResourcePath() != image->GetSprite()->ResourcePath()) {
                check.Report(source->File(), fmt::format("{} shows {}, but the notebook keeps {} as {}",
                                                         getter->Owner().FullPath(), image->GetSprite()->ResourcePath(),
                                                         item->Key, item->MainImage->ResourcePath()));
            }
        }
    }
}

}  // namespace

REGISTER_TYPE(PuzzleItemGetter, Component);
REGISTER_CONTENT_RULE(CheckPrizePictures);

Collider2D* PuzzleItemGetter::Collider() const { return GetComponent<Collider2D>(); }

void PuzzleItemGetter::OnPointerClick(const PointerEventData& /*pointer*/) {
    if (Keys.empty() || !UIManager::I()->Ingame->Notebook()->IsTriggerOpen()) {
        return;
    }
    Owner().SetActive(false);
    // The keys go out during the tap, but `OnNotebookClose` waits until the listener runs the
    // action.
    ClickEvent.Invoke(Keys, {this, [this] { OnNotebookClose.Invoke(); }});
    // With collider and image off as well, activating the object again does not by itself bring
    // back its picture or its taps.
    if (Collider2D* collider = Collider()) {
        collider->SetEnabled(false);
    }
    if (Image* image = GetComponent<Image>()) {
        image->SetEnabled(false);
    }
}

void PuzzleItemGetter::Reflect(TypeBuilder<PuzzleItemGetter>& type) {
    type.Field("Keys", &PuzzleItemGetter::Keys).Field("OnNotebookClose", &PuzzleItemGetter::OnNotebookClose);
}

}  // namespace Marlo::Puzzles
