/*
 * Keeps a half-done painting and brings it back, as a record of the regions and a captured
 * picture. PendPuzzle writes on leaving, and InitPuzzle calls the two Apply methods when the
 * puzzle is next set up. The save file route bakes finished regions into the canvas, while the
 * cache route shows their images over it.
 */
#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/main/PuzzleMainPaint.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/capture/UICanvasCapture.h"
#include "services/save/DLCCacher.h"
#include "services/save/DeviceCacher.h"
#include "services/save/SaveRecords.h"

namespace Marlo::Puzzles {

void PuzzleMainPaint::PendPuzzle() {
    if (!m_isInitialized) {
        return;  // It was only looked at, and knows nothing of the progress.
    }
    // The two routes are tested apart, so a puzzle that supports both keeps its progress twice and
    // updates the NPC of each setting.
    if (DeviceCacher::IsRecord() && SupportSaveFile) {
        SavePrerenderStatus();
        SaveAndPasteNPC(PaintingResults::PicturePath(SavefileSetting));
    }
    if (SupportCacheAndPaste) {
        CachePrerenderStatus();
        PasteNPC();
    }
}

PaintingCompleteData PuzzleMainPaint::GetCompleteData() const { return PaintingResults::Record(m_prerendersettings); }

void PuzzleMainPaint::SavePrerenderStatus() { DeviceCacher::SaveMainPaintData(GetCompleteData()); }

void PuzzleMainPaint::CachePrerenderStatus() {
    DLCCacher::SaveMainPaint(CachePasteSetting.SavefileName, GetCompleteData());
}

void PuzzleMainPaint::SaveAndPasteNPC(Path file) {
    // The callback holds its own copies of the path and the NPC and never touches the puzzle, so
    // it does not matter whether the puzzle still exists when the picture arrives.
    GeneratePaintedTexture_Savefile([file, npc = SavefileSetting.ToUpdateNPC](const auto& picture) {
        RenderTextureHelper::SaveTex2DPNG(*picture, file);
        PaintingResults::PasteOnNPC(npc, picture);
    });
}

void PuzzleMainPaint::PasteNPC() {
    GeneratePaintedTexture_Savefile(
        [npc = CachePasteSetting.ToUpdateNPC](const auto& picture) { PaintingResults::PasteOnNPC(npc, picture); });
}

void PuzzleMainPaint::GeneratePaintedTexture_Savefile(OnPicture onCaptured) {
    std::vector<Ref<Transform>> elements = PaintingResults::FinishedImages(m_prerendersettings);
    // Both go in at the front, giving the order background, canvas, finished images. Two finished
    // images make a list of four.
    elements.insert(elements.begin(), {&m_copiedBackgroundImage->GetTransform(), &BackLayerImage().GetTransform()});
    UICanvasCapture::I()->GetTexFromElements(*PuzzleManager::I()->Canvas(), BackLayerImage(), std::move(elements),
                                             std::move(onCaptured));
}

// Unlike the capture for saving, this leaves the canvas out, because the result is to become the
// canvas. It starts from the base painting and adds only the finished regions.
void PuzzleMainPaint::GeneratePaintedTexture_Loadfile(OnPicture onCaptured) {
    UICanvasCapture::I()->GetTexFromElements(*PuzzleManager::I()->Canvas(), *m_copiedBackgroundImage,
                                             PaintingResults::FinishedImages(m_prerendersettings),
                                             std::move(onCaptured), m_paintingBase);
}

/// The finished regions go into the canvas itself, and their images stay hidden.
void PuzzleMainPaint::ApplySavefileSettings() {
    // The record is restored first, since the picture is made from the regions as they then stand.
    // If that fails, the canvas is left alone.
    if (AppendCompleteData(DeviceCacher::GameData().MainPaintCache)) {
        GeneratePaintedTexture_Loadfile(
            {this, [this](const auto& picture) { m_paintController->ClearCanvas(picture); }});
    }
}

void PuzzleMainPaint::ApplyCacheSetting() {
    const auto data = DLCCacher::TryLoadMainPaint(CachePasteSetting.SavefileName);
    // With nothing cached under this name, or a record that cannot be restored, the painting
    // starts as InitPuzzle left it.
    if (data && AppendCompleteData(*data)) {
        AppendPrenderDisplay();
    }
}

bool PuzzleMainPaint::AppendCompleteData(const PaintingCompleteData& data) {
    return PaintingResults::Restore(data, m_prerendersettings);
}

// Sets each image either way, so unfinished regions are hidden as well as finished ones shown.
void PuzzleMainPaint::AppendPrenderDisplay() {
    for (const PrerenderImageSetting& region : m_prerendersettings) {
        PaintingResults::ShowImage(*region.PrerenderImage, region.IsComplete);
    }
}

}  // namespace Marlo::Puzzles
