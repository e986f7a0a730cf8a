#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/repair/RepairAnalytics.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "painting/puzzles/repair/RepairPuzzleBase.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// What leaving a repair unfinished does: nothing, undo it, or save it.
enum class RepairPaintingType { Standard, Leave, LeaveAndSave };
REFLECT_ENUM(RepairPaintingType, Standard, Leave, LeaveAndSave)

/// A repair whose regions may be mended in any order.
class PuzzleRepairPaint : public RepairPuzzleBase {
public:
    static constexpr float DELAY_RESET_FX = 3;

    RepairPaintingType Type = RepairPaintingType::Standard;

    void LeaveAndClear();
    void LeaveAndSave();
    /// Only the type `LeaveAndSave` saves anything.
    void SaveData();
    /// The base painting with the finished regions on it.
    void GetRenderedTexture(Callback<void(const std::shared_ptr<Texture2D>&)> onCaptured);
    void SendAnalytics() override;

    static void Reflect(TypeBuilder<PuzzleRepairPaint>& type);

private:
    std::shared_ptr<PageConfig> PreprocessedPage() const override;
    std::vector<RepairPaintingSetting*> AllRegions() override;
    void RestoreProgress() override;
    void BuildSamplers() override;
    std::vector<RepairPaintSampler*> ActiveSamplers() override;
    Verdict Judge() override;
    void LogWrongColor(const Verdict& verdict) override;
    void LogWrongArea(const Verdict& verdict) override;
    void MarkComplete(RepairPaintingSetting& region) override { region.IsComplete = true; }
    bool CheckOverallComplete() const override;
    void OnEnd() override;
    void OnLeave() override;

    void SavePrerenData();
    void SaveNPCTexture();

    RepairWrongColorData m_wrongColorAnalytics;
    RepairWrongAreaData m_wrongAreaAnalytics;
    std::vector<RepairPaintingSetting> m_correctPaintingSettings;
    float m_drawerCloseDelay = 2;
    std::shared_ptr<RepairPaintPreprocessData> m_preprocessData;
    std::optional<RepairPaintSampler> m_sampler;
};

/// The same for smudged writing.
class PuzzleWordsRepair : public PuzzleRepairPaint {};

}  // namespace Marlo::Puzzles
