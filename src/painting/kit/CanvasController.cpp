/*
 * Holds a page's canvas together: its size, back layer, outline, camera, undo history, drips and
 * saved picture. `Init` settles which page to use, and `SetActivePageConfig` builds the parts for
 * the first page and resizes them for later ones. Stamps and clears reach the texture through the
 * canvas camera's render, so methods that read pixels or switch the target flush that camera
 * first. Saving waits for the end of the frame for its pixels.
 */
#include "painting/kit/CanvasController.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "painting/kit/AdvancedPageConfig.h"
#include "painting/kit/MeshPool.h"
#include "painting/kit/OutlineLayerController.h"
#include "painting/kit/UndoManager.h"
#include "services/capture/RenderTextureHelper.h"

namespace TuschWerk {

namespace {

constexpr int PHONE_HISTORY_SIZE = 5;
constexpr int JPEG_QUALITY = 100;
constexpr const char* NO_REGION_COLOR = "Error : Not initialize region color object";

// `readable` has to be as large as `source`, whose whole area is read into it. JPEG holds no
// alpha, so transparency is lost in the file.
void WriteJpeg(const RenderTexture& source, Texture2D& readable, const Path& file) {
    readable.ReadPixels(source, source.Area());
    const std::vector<std::uint8_t> bytes = readable.EncodeToJpeg(JPEG_QUALITY);
    Files::Replace(file, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

// Both are defined here because the header only declares `UndoManager`, and a `std::unique_ptr`
// needs the complete type to delete it.
CanvasController::CanvasController() = default;
CanvasController::~CanvasController() = default;

void CanvasController::Init() {
    // The flag is set before anything else because `SetActivePageConfig` does no layout without
    // it. It also stays set when no page is found, so a page given later is laid out at once.
    if (std::exchange(m_isInitialized, true)) {
        return;
    }
    MeshPool::Instance();
    if (DefaultBGColor.a > 0 && DefaultBGColor.a < 1) {
        Log::Warning(
            "You can use only opaque color (a=1.0f) or totaly transparent (color = (0,0,0,0)). As your alpha is less "
            "than 1 i'll change Default BG color to (0,0,0,0)");
        DefaultBGColor = Color::Clear();
    }
    // A page selected in `AppData` goes before the one set on this component.
    if (AppData::SelectedPageConfig()) {
        PageConfig = AppData::SelectedPageConfig();
    }
    if (!PageConfig) {
        Log::Error("You have to provide page config for this component or set AppData.SelectedPageConfig");
        return;
    }
    SetActivePageConfig(PageConfig);
    // The page may just have been loaded from disk; this clear replaces that picture at the next
    // render. If loading asked for a clear itself, the two become one.
    if (ForceClearOnStart) {
        ClearCanvas();
    }
}

// The order matters. The render size and `HistorySize` are settled before the layer and the undo
// manager use them, and the layer exists before the camera takes its texture as target. Listeners
// are told last, when all parts fit the new page, though a clear may still be waiting for the next
// render.
void CanvasController::SetActivePageConfig(std::shared_ptr<TuschWerk::PageConfig> page) {
    PageConfig = std::move(page);
    if (!m_isInitialized) {
        return;
    }
    Width = PageConfig->GetSize().x;
    Height = PageConfig->GetSize().y;
    RefreshInputBounds();
    ChooseRenderSize();

    auto* advanced = dynamic_cast<AdvancedPageConfig*>(PageConfig.get());
    // A page of another kind resets both textures, so nothing of the page before it remains.
    OutlineTexture = advanced ? advanced->OutlineTexture() : nullptr;
    RegionTexture = advanced ? advanced->RegionTexture() : nullptr;
    hasOutline = OutlineTexture != nullptr;

    if (BackLayerController) {
        BackLayerController->SetNewSize();
    } else {
        CreateBackLayer();
    }
    ShowOutline();
    if (CanvasCameraController->Initialized) {
        CanvasCameraController->SetNewSize();
    } else {
        CanvasCameraController->Init(*this);
    }
    if (UndoManager) {
        UndoManager->Reinit(HistorySize);
    } else {
        UndoManager = std::make_unique<TuschWerk::UndoManager>(*this, HistorySize);
    }
    UndoManager->SetActive(IsRecordUndo);
    LoadFromDiskOrClear();
    OnPageChange.Invoke(*PageConfig);
}

void CanvasController::RefreshInputBounds() {
    const Vec2 middle = GetTransform().Position();
    // Page pixels count as world units here: a width of 1000 and a margin of 300 reach 800 to
    // either side of the middle.
    const Vec2 reach = Vec2(Width, Height) / 2.f + static_cast<float>(InputTresholdMargin);
    inputBounds = Rect::FromCorners(middle - reach, middle + reach);
}

void CanvasController::ChooseRenderSize() {
    RenderTextureSize = {Width, Height};
    const auto screenSize = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    // Only the width is compared. A page of 4096 by 2048 on a screen whose longer side is 2048 is
    // rendered at 2048 by 1024, which keeps its proportions. The shorter history stays in force
    // for later pages too.
    if (IsMobile(Device::Current().Platform()) && Width > screenSize) {
        Log::Info("im on slow mobile. Limit canvas size to the screen size");
        HistorySize = PHONE_HISTORY_SIZE;
        RenderTextureSize = {screenSize, Height * screenSize / Width};
    }
    m_tmpTexture2D = nullptr;  // Made again, at the new size, by the first save to disk.
}

// The outline is made for the first page that has one. Later pages without one only hide it, so it
// can be used again.
void CanvasController::ShowOutline() {
    if (OutlineLayerController) {
        OutlineLayerController->Owner().SetActive(hasOutline);
        OutlineLayerController->SetNewSize();
    } else if (hasOutline) {
        OutlineLayerController =
            &SceneObject::Create("Outline", &Owner()).AddComponent<TuschWerk::OutlineLayerController>();
        OutlineLayerController->Init(*this);
    }
}

void CanvasController::ClearCanvas() { ClearCanvas(nullptr); }

void CanvasController::ClearCanvas(std::shared_ptr<Texture> texture) {
    // The size is read here because `texture` is empty once it has been moved into the request
    // below.
    if (texture) {
        RenderTextureSize = texture->Size();
        Width = RenderTextureSize.x;
        Height = RenderTextureSize.y;
    }
    // Saving is handed over as the action after the clear, so the file shows the cleared page and
    // not the one before it. Drips go at once, without waiting for that render.
    const Action onCleared = m_doSaveFile ? Action(this, &CanvasController::SaveChangesToDisk) : Action();
    CanvasCameraController->ClearRenderTexture(onCleared, std::move(texture));
    RemoveAllDrip();
}

// Without the flush, stamps still waiting in the command buffer would be absent from the copy.
std::shared_ptr<Texture2D> CanvasController::ReadBackLayer(std::shared_ptr<Texture2D> reused) {
    CanvasCameraController->Flush();
    return RenderTextureHelper::RenderTex2Tex2D(*BackLayerController->RenderTexture(), std::move(reused));
}

std::shared_ptr<Texture2D> CanvasController::ReadBackLayer(std::shared_ptr<Texture2D> reused,
                                                           const RenderTextureHelper::RowPicker& rowsOf) {
    CanvasCameraController->Flush();
    return RenderTextureHelper::RenderRows2Tex2D(*BackLayerController->RenderTexture(), rowsOf, std::move(reused));
}

BackLayerController& CanvasController::CreateBackLayer() {
    SceneObject& layer = SceneObject::Create("BackLayer", &Owner());
    layer.SetLayer(Owner().Layer());
    layer.GetTransform().SetLocalPosition(FORWARD * BackLayerOffset);
    BackLayerController = &layer.AddComponent<TuschWerk::BackLayerController>();
    BackLayerController->Init(*this, m_paintingRelative);
    // Read only after `Init`, which may give the layer the rectangle of `m_paintingRelative`.
    // `WorldToUV` divides by this size.
    WorldSpaceSize = BackLayerController->WorldSize();
    return *BackLayerController;
}

// The pointer is reset so that the next `SetActivePageConfig` makes a new layer instead of
// resizing this one.
void CanvasController::RemoveBackLayer() {
    if (BackLayerController) {
        BackLayerController->Owner().Destroy();
    }
    BackLayerController = nullptr;
}

// For use after the layer has moved or changed size, so that `WorldToUV` and the input bounds
// agree with it again. The camera's framing is left to its own `Refresh`.
void CanvasController::RefreshCanvasProperty() {
    // The back layer may lie below this object, and must stay where it is.
    Transform& layer = BackLayerController->GetTransform();
    const Vec3 place = layer.Position();
    GetTransform().SetPosition(place);
    layer.SetPosition(place);
    WorldSpaceSize = BackLayerController->WorldSize();
    RefreshInputBounds();
}

// The clone is a child of the back layer and stretched over it, so it follows the layer's place
// and size. It begins with the start image, which the page is expected to have, and not with what
// has been painted.
BackLayerController& CanvasController::CloneBackLayer() {
    SceneObject& object = SceneObject::Create("CloneLayer", &BackLayerController->Owner());
    object.SetLayer(BackLayerController->Owner().Layer());
    auto& clone = object.AddComponent<TuschWerk::BackLayerController>();
    clone.Init(*this, nullptr);
    clone.GetTransform().Stretch();
    Graphics::Blit(*PageConfig->StartImageTexture(), *clone.RenderTexture());
    return clone;
}

// An earlier clone is removed first, so there is one at most.
BackLayerController& CanvasController::PaintOnCloneLayer() {
    RemoveCloneBackLayer();
    m_clonedBackLayer = &CloneBackLayer();
    CanvasCameraController->Camera().TargetTexture = m_clonedBackLayer->RenderTexture();
    return *m_clonedBackLayer;
}

// What was painted on the clone is not carried over to the back layer; a caller who wants it has
// to read it before. The camera gets its old target back before the clone is destroyed.
void CanvasController::RemoveCloneBackLayer() {
    if (m_clonedBackLayer) {
        CanvasCameraController->Flush();  // Stamps that are still waiting belong to the clone.
        CanvasCameraController->Camera().TargetTexture = BackLayerController->RenderTexture();
        m_clonedBackLayer->Owner().Destroy();
        m_clonedBackLayer = nullptr;
    }
}

void CanvasController::SetRegionColor(Color color) {
    if (!RegionColor) {
        Log::Error(NO_REGION_COLOR);
        return;
    }
    // Marked dirty even if the colour is the same as before, so the brush's material takes it over
    // again.
    RegionColor = {.IsDirty = true, .CurrentRegion = color};
}

Color CanvasController::GetRegionColor() const {
    if (!RegionColor) {
        Log::Error(NO_REGION_COLOR);
        return Color::Clear();
    }
    return RegionColor->CurrentRegion;
}

void CanvasController::SetDripPool(PaintingParticlePlayer& drip) {
    m_dripPool = std::make_unique<PaintingDripPool>(drip, Owner());
}

// Drips are optional: without a pool this gives null, and recycling or removing them does nothing,
// so callers need to check only this result.
PaintingParticlePlayer* CanvasController::GetDrip() { return m_dripPool ? m_dripPool->Get() : nullptr; }

void CanvasController::RecycleDrip(PaintingParticlePlayer& drip) {
    if (m_dripPool) {
        m_dripPool->Recycle(drip);
    }
}

void CanvasController::RemoveAllDrip() {
    if (m_dripPool) {
        m_dripPool->ClearAll();
    }
}

Path CanvasController::SavePath() const { return Files::DataFolder() / "Saves" / (PageConfig->UniqueId + ".jpg"); }

// A page without a name is never looked up on disk. A file that is absent or cannot be decoded
// leads to a clear, which waits for the next render, while a loaded picture is in the layer on
// return.
bool CanvasController::LoadFromDiskOrClear() {
    const std::optional<std::string> file = PageConfig->Name().empty() ? std::nullopt : Files::Read(SavePath());
    Texture2D saved(1, 1, TextureFormat::RGB24);
    if (file && saved.LoadImage(std::vector<std::uint8_t>(file->begin(), file->end()))) {
        Graphics::Blit(saved, *BackLayerController->RenderTexture());
        return true;
    }
    ClearCanvas();
    return false;
}

void CanvasController::SaveChangesToDisk() { StartRoutine(Save()); }

Routine CanvasController::Save() {
    co_await EndOfFrame();
    // Looked up after the wait, so it is the target of that moment, which is the clone while
    // strokes go there.
    const RenderTexture& page = *CanvasCameraController->Camera().TargetTexture;
    if (!m_tmpTexture2D) {
        const IVec2 size(RenderTextureSize);
        m_tmpTexture2D = std::make_shared<Texture2D>(size.x, size.y, TextureFormat::RGB24);
    }
    WriteJpeg(page, *m_tmpTexture2D, SavePath());

    if (!m_tmpTextureIcon2D) {
        m_tmpTextureIcon2D = std::make_shared<Texture2D>(PreviewIconWidth, PreviewIconHeight, TextureFormat::RGB24);
    }
    // `ReadPixels` does not scale, so the page is first drawn into a texture of the icon's size.
    // The whole page is stretched over it, whatever its proportions.
    const auto icon = RenderTexture::GetTemporary(PreviewIconWidth, PreviewIconHeight);
    Graphics::Blit(page, *icon);
    WriteJpeg(*icon, *m_tmpTextureIcon2D, PageConfig->IconSavePath());
}

// Undo and redo need a page that has been laid out, as `SetActivePageConfig` makes the manager.
void CanvasController::Undo() { UndoManager->Undo(); }

void CanvasController::Redo() { UndoManager->Redo(); }

// Corners 0 and 2 lie opposite each other, so for an upright rectangle their difference is its
// width and height: (-2, -1) and (2, 1) give (4, 2). `m_paintingRelative` has to be set.
Vec2 CanvasController::CanvasWorldSize() const {
    const auto corners = m_paintingRelative->WorldCorners();
    return corners[2] - corners[0];
}

RawImage* CanvasController::PaintingRelatedImage() const { return m_paintingRelative->GetComponent<RawImage>(); }

REGISTER_TYPE(CanvasController, Component);

// Content refers to fields and operations by these strings, so even the odd spellings have to stay
// as they are.
void CanvasController::Reflect(TypeBuilder<CanvasController>& type) {
    type.Field("CamMaxZoomInPercent", &CanvasController::CamMaxZoomInPercent)
        .Field("PageConfig", &CanvasController::PageConfig)
        .Field("OutlineLayerOffset", &CanvasController::OutlineLayerOffset)
        .Field("CanvasCameraController", &CanvasController::CanvasCameraController)
        .Field("BackLayerOffset", &CanvasController::BackLayerOffset)
        .Field("BrushOffset", &CanvasController::BrushOffset)
        .Field("BrushLayerId", &CanvasController::BrushLayerId)
        .Field("TempRenderLayerId", &CanvasController::TempRenderLayerId)
        .Field("HistorySize", &CanvasController::HistorySize)
        .Field("PreviewIconWidth", &CanvasController::PreviewIconWidth)
        .Field("PreviewIconHeight", &CanvasController::PreviewIconHeight)
        .Field("DefaultBGColor", &CanvasController::DefaultBGColor)
        .Field("ForceClearOnStart", &CanvasController::ForceClearOnStart)
        .Field("InputTresholdMargin", &CanvasController::InputTresholdMargin)
        .Field("IsRecordUndo", &CanvasController::IsRecordUndo)
        .Field("m_sampleTime", &CanvasController::m_sampleTime)
        .Field("m_paintingRelative", &CanvasController::m_paintingRelative)
        .Field("ScoreEvent", &CanvasController::ScoreEvent)
        .Field("m_doSaveFile", &CanvasController::m_doSaveFile)
        .Field("oldWIdth", &CanvasController::oldWIdth)
        .Field("oldHeight", &CanvasController::oldHeight)
        .Operation("Init", &CanvasController::Init)
        .Operation("Undo", &CanvasController::Undo)
        .Operation("Redo", &CanvasController::Redo)
        .Operation("SaveChangesToDisk", &CanvasController::SaveChangesToDisk)
        .Operation("RemoveAllDrip", &CanvasController::RemoveAllDrip);
}

}  // namespace TuschWerk
