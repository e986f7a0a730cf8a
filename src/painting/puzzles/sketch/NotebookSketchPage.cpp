/*
 * Gathers the sketch elements below a sketchbook page when the page is created, and gives each a
 * link back to it, through which they copy its blank image.
 */
#include "painting/puzzles/sketch/NotebookSketchPage.h"

#include "engine/canvas/Image.h"
#include "painting/puzzles/sketch/NotebookSketchElement.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(NotebookSketchPage, Component);

void NotebookSketchPage::Reflect(TypeBuilder<NotebookSketchPage>& type) {
    type.Field("NoteBookPage", &NotebookSketchPage::NoteBookPage);
}

void NotebookSketchPage::OnCreate() {
    for (NotebookSketchElement* element : GetComponentsInChildren<NotebookSketchElement>()) {
        pageElements.emplace_back(element);
        element->SetRootPage(*this);
    }
}

}  // namespace Marlo::Puzzles
