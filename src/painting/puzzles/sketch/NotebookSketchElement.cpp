/*
 * Covers a sketch with a picture of the blank page and later plays the change to the finished
 * picture. CreateSketchToCanvas builds the cover: the canvas's new back layer is laid over the
 * sketch, put under a mask cut from the sketch's own image, and given a copy of the page to
 * capture. The caller takes that capture, then calls RemoveClonePage. Once enough is uncovered,
 * FinishPerform fades the layers, and RemoveMaskImage comes after it has ended.
 */
#include "painting/puzzles/sketch/NotebookSketchElement.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/CanvasCameraController.h"
#include "painting/kit/CanvasController.h"
#include "painting/puzzles/sketch/NotebookSketchPage.h"
#include "painting/tools/ShapedTween.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/tween/TweenParam.h"
#include "services/tween/UIHepler.h"
#include "services/util/RectTransformHelper.h"
#include "services/util/SpriteChanger.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::Puzzles {

namespace {

/// A copy of the image's object below `parent`, in the same place on the screen.
Image& CopyInPlace(const Image& image, SceneObject& parent) {
    // The copy starts under the image's own parent so that it takes the same place on the screen.
    // Keep::World then holds it there while the parent changes.
    Image& copy = Instantiate(image, image.Owner().Parent());
    copy.Owner().SetParent(&parent, Keep::World);
    return copy;
}

}  // namespace

REGISTER_TYPE(NotebookSketchElement, Component);

// The mask, the page copy and the back layer are left out because CreateSketchToCanvas makes them
// at run time, and m_rootPage because the page sets it.
void NotebookSketchElement::Reflect(TypeBuilder<NotebookSketchElement>& type) {
    type.Field("Original", &NotebookSketchElement::Original)
        .Field("Colored", &NotebookSketchElement::Colored)
        .Field("Text", &NotebookSketchElement::Text)
        .Field("m_onCrossFade", &NotebookSketchElement::m_onCrossFade)
        .Field("m_onFinished", &NotebookSketchElement::m_onFinished)
        .Field("PencilStartPivot", &NotebookSketchElement::PencilStartPivot)
        .Field("PencilWaitPivot", &NotebookSketchElement::PencilWaitPivot)
        .Field("m_itemKey", &NotebookSketchElement::m_itemKey);
}

// Has to run before CreateSketchToCanvas, since InitClonePage reads the blank page through this
// reference.
void NotebookSketchElement::SetRootPage(NotebookSketchPage& page) { m_rootPage = &page; }

void NotebookSketchElement::OnStart() {
    // Caption and coloured picture start transparent, because FinishPerform fades them up to 1.
    UIHepler::SetImageAlpha(Text, 0, true);
    Colored->SetAlpha(0);
    if (!m_itemKey.empty()) {
        ShowItemPicture();
    }
}

// An item without a picture switches the holder's object off, so the sprite it already had does
// not show. The search includes inactive children, as the holder may be switched off beforehand.
void NotebookSketchElement::ShowItemPicture() const {
    SpriteChanger* changer = GetComponentInChildren<SpriteChanger>(Inactive::Include);
    if (!changer) {
        return;
    }
    const auto sprite = UIManager::I()->Ingame->Notebook()->GetItemSubImage(m_itemKey);
    changer->Owner().SetActive(sprite != nullptr);
    if (sprite) {
        changer->SetSprite(sprite);
    }
}

void NotebookSketchElement::CreateSketchToCanvas(CanvasController& canvas) {
    canvas.RemoveBackLayer();
    Init(canvas.CreateBackLayer());
    // The canvas takes its measurements again here, after Init has given the new layer its final
    // place and parent.
    canvas.RefreshCanvasProperty();
    canvas.CanvasCameraController->Refresh();
}

void NotebookSketchElement::Init(BackLayerController& backLayer) {
    AlignCopyBackLayer(backLayer.Owner());
    CreatePageMask();
    backLayer.Owner().SetParent(&m_maskImage->Owner());
    InitClonePage(backLayer.Owner());
    m_backLayer = &backLayer.Image();
}

// Moving the layer beside the sketch first gives both the same parent, so the copied transform
// values put it exactly over the sketch.
void NotebookSketchElement::AlignCopyBackLayer(SceneObject& backLayer) const {
    backLayer.SetActive(true);
    backLayer.SetParent(Original->Owner().Parent());
    RectTransformHelper::CopyValue(Original->GetTransform(), backLayer.GetTransform());
}

void NotebookSketchElement::CreatePageMask() {
    m_maskImage = &Instantiate(*Original, Original->Owner().Parent());
    // Original is usually inactive when it is copied, and the copy would be inactive too.
    m_maskImage->Owner().SetActive(true);
    m_mask = &m_maskImage->Owner().GetOrAddComponent<Mask>();
    m_mask->ShowGraphic = false;
    m_mask->SetEnabled(true);
}

void NotebookSketchElement::InitClonePage(SceneObject& backLayer) {
    m_clonedPage = &CopyInPlace(*m_rootPage->NoteBookPage, backLayer);
    // Whatever lies below the page was copied with it and would otherwise appear in the captured
    // blank page.
    for (SceneObject* child : m_clonedPage->Owner().Children()) {
        child->Destroy();
    }
}

void NotebookSketchElement::RemoveClonePage() {
    if (m_clonedPage) {
        m_clonedPage->Owner().Destroy();
    }
}

void NotebookSketchElement::RemoveMaskImage() {
    // Their object stays, because the canvas's back layer is still its child.
    m_maskImage->Remove();
    m_mask->Remove();
}

std::shared_ptr<Texture2D> NotebookSketchElement::GetTexture() const {
    return RenderTextureHelper::Sprite2Texture(Original->GetSprite().get());
}

// The steps run one after another, except that the sketch and the coloured picture fade together.
// With times of 1, 0.5 and 2, and nothing added by Shaped, m_onCrossFade fires at 1.5 and
// m_onFinished at 3.5. Without a caption its step drops out, giving 1 and 3.
Tween NotebookSketchElement::FinishPerform(const TweenParam& pageFade, const TweenParam& textFade,
                                           const TweenParam& crossFade) {
    const auto fade = [](Graphic& picture, float alpha, const TweenParam& param) {
        return Shaped(Tweens::Fade(picture, alpha, param.Time), param);
    };
    const auto finish = [this] {
        m_backLayer->Owner().SetActive(false);
        m_onFinished.Invoke();
    };
    const Sequence performance = Sequence::Create().Append(fade(*m_backLayer, 0, pageFade));
    if (Text) {
        Text->Owner().SetActive(true);
        performance.Append(fade(*Text, 1, textFade));
    }
    return performance.AppendCallback({this, [this] { m_onCrossFade.Invoke(); }})
        .Append(fade(*Original, 0, crossFade))
        .Join(fade(*Colored, 1, crossFade))
        .AppendCallback({this, finish});
}

}  // namespace Marlo::Puzzles
