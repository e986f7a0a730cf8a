#include "puzzles/framework/PuzzleItemGetter.h"

#include "engine/canvas/Image.h"
#include "engine/input/physics/Collider2D.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleItemGetter, Component);

Collider2D* PuzzleItemGetter::Collider() const { return GetComponent<Collider2D>(); }

void PuzzleItemGetter::OnPointerClick(const PointerEventData& /*pointer*/) {
    if (Keys.empty() || !UIManager::I()->Ingame->Notebook()->IsTriggerOpen()) {
        return;
    }
    Owner().SetActive(false);
    ClickEvent.Invoke(Keys, {this, [this] { OnNotebookClose.Invoke(); }});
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
