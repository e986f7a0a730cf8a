#pragma once

#include <vector>

#include "services/Marlo.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

class NotebookSketchElement;

/// A page of the sketchbook, with the elements that can be drawn on it below its object.
class NotebookSketchPage : public Component {
public:
    Ref<Image> NoteBookPage;  ///< The blank page.
    std::vector<Ref<NotebookSketchElement>> pageElements;

    static void Reflect(TypeBuilder<NotebookSketchPage>& type);

protected:
    void OnCreate() override;
};

}  // namespace Marlo::Puzzles
