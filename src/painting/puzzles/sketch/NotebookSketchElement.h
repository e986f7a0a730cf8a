#pragma once

#include <memory>
#include <string>

#include "engine/animation/Tween.h"
#include "painting/kit/TuschWerk.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
class Mask;
class RawImage;
class Texture2D;
}  // namespace Engine

namespace Marlo::Utilities {
struct TweenParam;
}  // namespace Marlo::Utilities

namespace TuschWerk {
class BackLayerController;
class CanvasController;
}  // namespace TuschWerk

namespace Marlo::Puzzles {

class NotebookSketchPage;

/// One thing to draw. Its sketch lies under a cover that looks like the blank page, so that clearing the cover looks
/// like drawing.
class NotebookSketchElement : public Component {
public:
    Ref<Image> Original;  ///< The sketch; its sprite has the size of the canvas's page.
    Ref<Image> Colored;
    Ref<Image> Text;  ///< An optional caption.
    // Optional places for the pencil hand.
    Ref<Transform> PencilStartPivot;
    Ref<Transform> PencilWaitPivot;

    void SetRootPage(NotebookSketchPage& page);
    /// Gives the canvas a new back layer, and makes that the cover. It holds a copy of the page until
    /// `RemoveClonePage`, to be captured.
    void CreateSketchToCanvas(CanvasController& canvas);
    void RemoveClonePage();
    void RemoveMaskImage();
    /// A copy of the sketch's pixels.
    std::shared_ptr<Texture2D> GetTexture() const;
    /// Fades the cover away and the caption in, and then the sketch over into the coloured picture.
    Tween FinishPerform(const TweenParam& pageFade, const TweenParam& textFade, const TweenParam& crossFade);

    static void Reflect(TypeBuilder<NotebookSketchElement>& type);

protected:
    void OnStart() override;

private:
    void Init(BackLayerController& backLayer);
    void AlignCopyBackLayer(SceneObject& backLayer) const;
    void CreatePageMask();
    void InitClonePage(SceneObject& backLayer);
    void ShowItemPicture() const;

    Ref<Image> m_maskImage;  ///< Cuts the cover to the sketch's shape.
    Ref<NotebookSketchPage> m_rootPage;
    Ref<Mask> m_mask;
    Ref<Image> m_clonedPage;
    Ref<RawImage> m_backLayer;
    ContentEvent<> m_onCrossFade;
    ContentEvent<> m_onFinished;
    std::string m_itemKey;  ///< A notebook item whose picture goes into the element's `SpriteChanger`.
};

}  // namespace Marlo::Puzzles
