/*
 * Draws copies of a base image and chosen elements into a texture, with a canvas and a camera made
 * for that one capture. GetTexFromElements starts the Capture routine, which spreads the work over
 * frames: it sets up, waits, copies and sizes, waits again, then renders and tears down. These
 * steps share RenderCamera, RenderCanvas and m_baseImage, so one capture runs at a time. The
 * callback comes last, after TearDown, and gets the finished texture.
 */
#include "services/capture/UICanvasCapture.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "framework/extensions/SceneExtensions.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/util/GameUtil.h"
namespace Marlo::Utilities {

constexpr Vec3 OUT_OF_SIGHT{2000, 2000, 0};
constexpr float CAMERA_DEPTH = -10;
constexpr float PLANE_DISTANCE = 100;

REGISTER_TYPE(UICanvasCapture, Component);

void UICanvasCapture::GetTexFromElements(Canvas& source, RawImage& baseImage, std::vector<Ref<Transform>> elements,
                                         OnCaptured callback, std::shared_ptr<Texture> overrideBase) {
    // A request made while a capture runs is dropped, and its callback is not called.
    if (!m_running.IsRunning()) {
        m_running = StartRoutine(
            Capture(&source, &baseImage, std::move(elements), std::move(callback), std::move(overrideBase)));
    }
}

Routine UICanvasCapture::Capture(Ref<Canvas> source, Ref<RawImage> baseImage, std::vector<Ref<Transform>> elements,
                                 OnCaptured callback, std::shared_ptr<Texture> overrideBase) {
    Setup();
    RenderCanvas->GetComponent<CanvasScaler>()->ReferenceResolution =
        source->Root().GetComponent<CanvasScaler>()->ReferenceResolution;
    co_await NextFrame();

    // Either may have been destroyed during the wait. The capture then removes its own objects and
    // ends without calling back.
    if (!source || !baseImage) {
        TearDown();
        co_return;
    }
    RenderCanvas->Fit();
    // This has to precede SetUpCameraForRender: it creates the m_baseImage that is measured there,
    // and it converts positions while the camera still has its first aspect and target.
    SetRenderTargets(*source, *baseImage, elements);
    SetUpCameraForRender();
    if (overrideBase) {
        // Set on the copy, so the image in the game keeps its own texture.
        m_baseImage->SetTexture(overrideBase);
    }
    co_await NextFrame();

    RenderCanvas->Fit();
    RenderCamera->Render();
    Output = RenderTextureHelper::RenderTex2Tex2D(*RenderCamera->TargetTexture);
    TearDown();
    callback(Output);
}

void UICanvasCapture::Setup() {
    GetTransform().SetLocalPosition(OUT_OF_SIGHT);

    RenderCamera = &GameUtil::CreateSceneObject<Camera>("Camera", Owner());
    RenderCamera->SetEnabled(false);  // It draws once, by hand.
    RenderCamera->Orthographic = true;
    RenderCamera->Depth = CAMERA_DEPTH;

    RenderCanvas = &GameUtil::CreateSceneObject<Canvas>("Canvas", Owner());
    RenderCanvas->SetMode(RenderMode::Camera);
    RenderCanvas->SetCamera(RenderCamera);
    RenderCanvas->SetPlaneDistance(PLANE_DISTANCE);
    RenderCanvas->Owner().AddComponent<CanvasScaler>();
}

void UICanvasCapture::TearDown() {
    RenderCamera->Owner().Destroy();
    RenderCanvas->Owner().Destroy();
}

void UICanvasCapture::SetRenderTargets(const Canvas& source, const RawImage& baseImage,
                                       const std::vector<Ref<Transform>>& elements) {
    m_baseImage = &Instantiate(baseImage, &RenderCanvas->Owner());
    Transform& base = m_baseImage->GetTransform();
    base.SetSize(baseImage.GetTransform().Size());
    base.SetPosition(TranslateCanvas(source, baseImage.GetTransform().Position()));
    for (const Transform* element : elements) {
        SceneObject& copy = Instantiate(element->Owner(), &base.Owner());
        copy.SetActive(true);
        copy.GetTransform().SetPosition(TranslateCanvas(source, element->Position()));
    }
    // Moved only after the elements are placed, because they are its children and come along: with
    // the base at x 3 and an element at 5, the element ends up 2 to the right of the centred base.
    base.SetLocalPosition(Vec3(0));
    m_baseImage->SetAlpha(1);
    for (Image* image : RenderCanvas->GetComponentsInChildren<Image>()) {
        image->SetAlpha(1);
    }
}

void UICanvasCapture::SetUpCameraForRender() {
    Transform& base = m_baseImage->GetTransform();
    // Whole numbers let the aspect match the texture exactly: 300.7 by 200.4 becomes 300 by 200,
    // with an aspect of 1.5. The base image is given the same size below.
    const Vec2 size = glm::floor(base.Size());
    RenderCanvas->GetComponent<CanvasScaler>()->Mode = ScaleMode::ConstantPixelSize;
    RenderCamera->SetAspect(size.x / size.y);
    RenderCamera->TargetTexture = RenderTextureHelper::CreateRT(static_cast<int>(size.x), static_cast<int>(size.y));
    RenderCamera->TargetTexture->SetFilter(FilterMode::Point);
    RenderCanvas->Fit();
    base.SetSize(size);
    base.SetLocalPosition(Vec3(0));
}

Vec3 UICanvasCapture::TranslateCanvas(const Canvas& source, Vec3 world) const {
    // Goes by way of the screen: the source's camera gives the screen point, and RenderCamera
    // turns that into a world point at PLANE_DISTANCE, where the temporary canvas lies.
    return RenderCamera->ScreenToWorldPoint({CanvasSpace::WorldToScreen(world, source.GetCamera()), PLANE_DISTANCE});
}

}  // namespace Marlo::Utilities
