/*
 * Runs a repair painting with a single list of regions, all judged by one sampler. BuildSamplers()
 * makes the sampler from the list, Judge() turns its result into a region, and the puzzle is
 * complete when each region has its flag set. The Type decides what happens to progress:
 * LeaveAndSave restores it on entry and writes it on leaving and at the end, Leave fades it away,
 * and Standard does neither.
 */
#include "painting/puzzles/repair/PuzzleRepairPaint.h"

#include <algorithm>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/PageConfig.h"
#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/capture/UICanvasCapture.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::Puzzles {

std::shared_ptr<PageConfig> PuzzleRepairPaint::PreprocessedPage() const {
    return m_preprocessData ? m_preprocessData->PageConfig : nullptr;
}

// The pointers lead into m_correctPaintingSettings, so that vector must not be resized while they
// are in use.
std::vector<RepairPaintingSetting*> PuzzleRepairPaint::AllRegions() {
    std::vector<RepairPaintingSetting*> regions;
    for (RepairPaintingSetting& region : m_correctPaintingSettings) {
        regions.push_back(&region);
    }
    return regions;
}

void PuzzleRepairPaint::RestoreProgress() {
    // The checks run from left to right, so saved data is touched only for the saving type and
    // when a record exists. If the restore fails, the images are left as they were.
    if (Type == RepairPaintingType::LeaveAndSave && DeviceCacher::IsRecord() &&
        PaintingResults::Restore(DeviceCacher::GameData().RepairPaintCache, m_correctPaintingSettings)) {
        for (const RepairPaintingSetting& region : m_correctPaintingSettings) {
            PaintingResults::ShowImage(*region.PrerenderImage, region.IsComplete);
        }
    }
}

void PuzzleRepairPaint::BuildSamplers() {
    const std::vector<RepairPaintingSetting*> regions = AllRegions();
    // The regions go in with the order of the list, which lets Judge() use BestRegion as an index.
    // The iterator pair turns the pointers into pointers to const.
    m_sampler = RepairPaintSampler(RepairPaintSampler::RECOGNIZER_SAMPLES, m_textureRatioCache,
                                   m_preprocessData->SamplerCache, {regions.begin(), regions.end()});
}

std::vector<RepairPaintSampler*> PuzzleRepairPaint::ActiveSamplers() {
    // Before BuildSamplers() has run there is no sampler, and the list is empty.
    return m_sampler ? std::vector{&*m_sampler} : std::vector<RepairPaintSampler*>();
}

PuzzleRepairPaint::Verdict PuzzleRepairPaint::Judge() {
    const RepairPaintResult rates = m_sampler->GetResult();
    // BestRegion 0 is the first region, while a negative value means that none matched and gives
    // null. The sampler must exist by now, as it is not checked.
    return {rates, rates.BestRegion < 0 ? nullptr : &m_correctPaintingSettings[rates.BestRegion]};
}

void PuzzleRepairPaint::LogWrongColor(const Verdict& verdict) {
    // Logs the index itself, so a stroke that matched no region is recorded with a negative
    // number.
    m_wrongColorAnalytics.Add(Key, verdict.Rates.BestRegion, m_inkController->CurrentPigment());
}

void PuzzleRepairPaint::LogWrongArea(const Verdict& verdict) {
    m_wrongAreaAnalytics.Add(Key, verdict.Rates.BestRegion, verdict.Rates.CorrectRate, verdict.Rates.IncorrectRate);
}

void PuzzleRepairPaint::SendAnalytics() {
    SendRepairErrors(m_wrongAreaAnalytics);
    SendRepairErrors(m_wrongColorAnalytics);
}

bool PuzzleRepairPaint::CheckOverallComplete() const {
    // An empty list counts as complete.
    return std::ranges::all_of(m_correctPaintingSettings, &RepairPaintingSetting::IsComplete);
}

void PuzzleRepairPaint::OnEnd() {
    ShowOS(OS_End());
    m_onPuzzleEnd.Invoke();
    // Saved at once rather than after the delays, so the result does not depend on the callbacks
    // below. With the default drawer delay of 2, OnCompleted() runs before the effects are reset
    // at 3.
    SaveData();
    DelayCall(m_drawerCloseDelay, {this, [this] { OnCompleted(); }});
    DelayCall(DELAY_RESET_FX, {this, [this] { ResetEffects(); }});
}

void PuzzleRepairPaint::OnLeave() {
    if (Type == RepairPaintingType::Leave) {
        LeaveAndClear();
    } else if (Type == RepairPaintingType::LeaveAndSave) {
        // Standard falls through both branches without a message, as leaving then has nothing to
        // do.
        LeaveAndSave();
    } else if (Type != RepairPaintingType::Standard) {
        Log::Error("Error : Leave puzzle in undefine behavior");
    }
}

void PuzzleRepairPaint::LeaveAndClear() {
    if (!m_isInitialized || m_enterState != PuzzleState::Current) {
        return;
    }
    const Sequence leaving = FadeOutForLeaving();
    for (const RepairPaintingSetting& region : m_correctPaintingSettings) {
        // Joined to the leaving sequence, so the finished regions fade together with the rest and
        // the callback below waits for them too.
        leaving.Join(Tweens::Fade(*region.PrerenderImage, 0, RETURN_FADE_TIME));
    }
    const auto forget = [this] {
        // Must come before the flags are cleared, or a saving puzzle would record an empty repair.
        // For the type Leave nothing is written, and the call just locks the input.
        LeaveAndSave();
        for (RepairPaintingSetting& region : m_correctPaintingSettings) {
            region.IsComplete = false;
        }
        ResetEffects();
    };
    leaving.OnComplete({this, forget});
}

void PuzzleRepairPaint::LeaveAndSave() {
    LockInput(true);
    SaveData();
}

void PuzzleRepairPaint::SaveData() {
    if (Type == RepairPaintingType::LeaveAndSave) {
        // An uninitialized puzzle is skipped silently, so its unloaded state does not replace an
        // earlier save.
        if (m_isInitialized) {
            SavePrerenData();
            SaveNPCTexture();
        }
    } else if (Type != RepairPaintingType::Standard && Type != RepairPaintingType::Leave) {
        Log::Error("Error : Should not go here, please check type setting.");
    }
}

void PuzzleRepairPaint::SavePrerenData() {
    DeviceCacher::SaveRepairPaintData(PaintingResults::Record(m_correctPaintingSettings));
}

void PuzzleRepairPaint::SaveNPCTexture() {
    GetRenderedTexture(
        [file = PaintingResults::PicturePath(SavefileSetting), npc = SavefileSetting.ToUpdateNPC](const auto& picture) {
            RenderTextureHelper::SaveTex2DPNG(*picture, file);
            PaintingResults::PasteOnNPC(npc, picture);
        });
}

void PuzzleRepairPaint::GetRenderedTexture(Callback<void(const std::shared_ptr<Texture2D>&)> onCaptured) {
    UICanvasCapture::I()->GetTexFromElements(*PuzzleManager::I()->Canvas(), BackLayerImage(),
                                             PaintingResults::FinishedImages(m_correctPaintingSettings),
                                             std::move(onCaptured), m_basePaintingTex.Setting().LoadTexture());
}

REGISTER_TYPE(PuzzleWordsRepair, PuzzleRepairPaint);
REGISTER_TYPE(PuzzleRepairPaint, RepairPuzzleBase);

void PuzzleRepairPaint::Reflect(TypeBuilder<PuzzleRepairPaint>& type) {
    type.Field("Type", &PuzzleRepairPaint::Type)
        .Field("m_correctPaintingSettings", &PuzzleRepairPaint::m_correctPaintingSettings)
        .Field("m_drawerCloseDelay", &PuzzleRepairPaint::m_drawerCloseDelay)
        .Field("m_preprocessData", &PuzzleRepairPaint::m_preprocessData)
        .Operation("LeaveAndClear", &PuzzleRepairPaint::LeaveAndClear)
        .Operation("LeaveAndSave", &PuzzleRepairPaint::LeaveAndSave)
        .Operation("SaveData", &PuzzleRepairPaint::SaveData);
}

}  // namespace Marlo::Puzzles
