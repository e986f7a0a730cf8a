/*
 * Switches its own object on or off once, in `OnCreate`, by whether `GameLinks` reports `ItemKey`;
 * an item gained later changes nothing here.
 */
#include "puzzles/framework/NotebookItemActiveChecker.h"

#include "services/GameLinks.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(NotebookItemActiveChecker, Component);

void NotebookItemActiveChecker::OnCreate() { Owner().SetActive(GameLinks::Get().HasItem(ItemKey)); }

void NotebookItemActiveChecker::Reflect(TypeBuilder<NotebookItemActiveChecker>& type) {
    type.Field("ItemKey", &NotebookItemActiveChecker::ItemKey);
}

}  // namespace Marlo::Puzzles
