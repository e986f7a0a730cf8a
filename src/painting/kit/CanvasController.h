#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/CanvasCameraController.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/PaintingDripPool.h"
#include "painting/kit/TuschWerk.h"
#include "services/capture/RenderTextureHelper.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace TuschWerk {

class OutlineLayerController;
class UndoManager;

/// The region that strokes are held to. The brush's material takes it over when it is dirty.
struct RegionColor {
    bool IsDirty = false;
    Color CurrentRegion = Color::Clear();
};

/// A page to paint on. Its object stands at the middle of the page, with the canvas camera below it.
class CanvasController : public Component {
public:
    float Width = 0;  ///< Of the page, in pixels.
    float Height = 0;
    Vec2 WorldSpaceSize{0};
    float CamMaxZoomInPercent = 500;
    std::shared_ptr<TuschWerk::PageConfig> PageConfig;
    std::shared_ptr<Texture2D> OutlineTexture;
    std::shared_ptr<Texture2D> RegionTexture;
    float OutlineLayerOffset = -25;
    Ref<TuschWerk::BackLayerController> BackLayerController;
    Ref<TuschWerk::OutlineLayerController> OutlineLayerController;
    Ref<TuschWerk::CanvasCameraController> CanvasCameraController;
    float BackLayerOffset = 100;
    float BrushOffset = 50;  ///< How far behind the canvas object stamps lie.
    int BrushLayerId = 9;
    int TempRenderLayerId = 10;
    std::unique_ptr<TuschWerk::UndoManager> UndoManager;
    int HistorySize = 10;
    int PreviewIconWidth = 440;
    int PreviewIconHeight = 330;
    Color DefaultBGColor = Color::Black();
    Vec2 RenderTextureSize{0};
    bool ForceClearOnStart = false;
    int InputTresholdMargin = 300;  ///< How far beyond the page a stroke is followed.
    Rect inputBounds;
    Event<TuschWerk::PageConfig&> OnPageChange;
    bool hasOutline = false;
    bool IsRecordUndo = true;
    ContentEvent<float> ScoreEvent;  ///< A puzzle reports the painted share here.
    std::optional<TuschWerk::RegionColor> RegionColor;

    CanvasController();
    ~CanvasController() override;

    /// A second call does nothing.
    void Init();
    /// Lays the canvas out for the page: its size, layers, camera and history. Before `Init`, only keeps the page,
    /// which `Init` then lays out.
    void SetActivePageConfig(std::shared_ptr<TuschWerk::PageConfig> page);

    /// Back to the start image, after the canvas camera's next render.
    void ClearCanvas();
    /// The same to a picture, whose size becomes the page's.
    void ClearCanvas(std::shared_ptr<Texture> texture);
    /// The back layer's pixels with every stamp so far, in `reused` or else a new texture.
    std::shared_ptr<Texture2D> ReadBackLayer(std::shared_ptr<Texture2D> reused = nullptr);
    /// The same, but only the rows that `rowsOf` picks of the copy; its other rows keep what they held.
    std::shared_ptr<Texture2D> ReadBackLayer(std::shared_ptr<Texture2D> reused,
                                             const RenderTextureHelper::RowPicker& rowsOf);

    TuschWerk::BackLayerController& CreateBackLayer();
    void RemoveBackLayer();
    /// Moves the canvas onto its back layer.
    void RefreshCanvasProperty();
    /// Until the clone is removed, strokes go to a fresh layer over the back layer.
    TuschWerk::BackLayerController& PaintOnCloneLayer();
    void RemoveCloneBackLayer();

    /// Both need a `RegionColor`.
    void SetRegionColor(Color color);
    Color GetRegionColor() const;

    bool ExistDripPool() const { return m_dripPool != nullptr; }
    void SetDripPool(PaintingParticlePlayer& drip);
    /// None without a pool.
    PaintingParticlePlayer* GetDrip();
    void RecycleDrip(PaintingParticlePlayer& drip);
    void RemoveAllDrip();

    /// Writes the page and its icon as JPEG, at the end of the frame.
    void SaveChangesToDisk();
    void Undo();
    void Redo();

    /// (0, 0) at the page's bottom left, (1, 1) at its top right.
    Vec2 WorldToUV(Vec2 world) const { return (world - Vec2(GetTransform().Position())) / WorldSpaceSize + 0.5f; }
    Vec2 CanvasWorldSize() const;
    RawImage* PaintingRelatedImage() const;

    static void Reflect(TypeBuilder<CanvasController>& type);

private:
    void RefreshInputBounds();
    void ChooseRenderSize();
    void ShowOutline();
    TuschWerk::BackLayerController& CloneBackLayer();
    bool LoadFromDiskOrClear();
    Routine Save();
    Path SavePath() const;

    int m_sampleTime = 256;
    Ref<Transform> m_paintingRelative;  ///< The rectangle that the back layer takes.
    Ref<TuschWerk::BackLayerController> m_clonedBackLayer;
    bool m_doSaveFile = false;  ///< Saves after each clear.
    bool m_isInitialized = false;
    std::unique_ptr<PaintingDripPool> m_dripPool;
    /// The page and its icon as read back for a save to disk. Most pages are never saved so, and a page-sized
    /// picture costs its opening frame milliseconds, so they are made by the first save.
    std::shared_ptr<Texture2D> m_tmpTexture2D;
    std::shared_ptr<Texture2D> m_tmpTextureIcon2D;
    // Kept for content that sets them; nothing reads them.
    int oldWIdth = -1;
    int oldHeight = -1;
};

}  // namespace TuschWerk
