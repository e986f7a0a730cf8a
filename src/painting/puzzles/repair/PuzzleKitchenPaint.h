#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/repair/RepairAnalytics.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "painting/puzzles/repair/RepairPuzzleBase.h"

namespace Marlo::Puzzles::KitchenPaint {

enum class KitchenPaintState { Pending, DrawHallow, DrawYellow, End };
REFLECT_ENUM(KitchenPaintState, Pending, DrawHallow, DrawYellow, End)

enum class TransitionCondition { Any, All };
REFLECT_ENUM(TransitionCondition, Any, All)

/// A region that shares its completion with every other of the same id, in whichever stage.
struct KitchenPrerenderSetting : RepairPaintingSetting {
    std::string UniqueId;

    void Register() const;
    void SetCompleted(bool isCompleted) const;
    /// Throws for an id that was never registered.
    bool IsCompleted() const;
    static void UnregisterAll();

    static void Reflect(TypeBuilder<KitchenPrerenderSetting>& type);
};

/// Regions that are judged together, and the stage that they lead to.
struct KitchenPaintSetting {
    std::string RegionPaintId;
    std::vector<KitchenPrerenderSetting> PrerenderSettings;
    TransitionCondition Condition = TransitionCondition::Any;
    KitchenPaintState Next = KitchenPaintState::Pending;
    std::optional<RepairPaintSampler> Sampler;

    bool CheckPass() const;

    static void Reflect(TypeBuilder<KitchenPaintSetting>& type);
};

struct KitchenPaintStateInfo {
    KitchenPaintState State = KitchenPaintState::Pending;
    std::vector<KitchenPaintSetting> ActiveSettings;

    static void Reflect(TypeBuilder<KitchenPaintStateInfo>& type);
};

/// A repair in stages. It saves nothing, and when it is finished it stays on the screen until the player leaves.
class PuzzleKitchenPaint : public RepairPuzzleBase {
public:
    std::vector<KitchenPaintStateInfo> StateSettings;
    KitchenPaintState Current = KitchenPaintState::Pending;

    PuzzleKitchenPaint();

    void Unload() override;
    void SendAnalytics() override;
    KitchenPaintStateInfo* CurrentInfo();
    bool CheckOverallComplete() const override { return Current == KitchenPaintState::End; }

    static void Reflect(TypeBuilder<PuzzleKitchenPaint>& type);

private:
    std::shared_ptr<PageConfig> PreprocessedPage() const override;
    std::vector<RepairPaintingSetting*> AllRegions() override;
    void BuildSamplers() override;
    std::vector<RepairPaintSampler*> ActiveSamplers() override;
    Verdict Judge() override;
    void LogWrongColor(const Verdict& verdict) override;
    void LogWrongArea(const Verdict& verdict) override;
    void MarkComplete(RepairPaintingSetting& region) override;
    void OnRegionShown() override;
    void OnEnd() override;
    void OnLeave() override;
    bool CanLeaveAtEnd() const override { return true; }
    void ShowFinishedImages(bool isShown) override;

    KitchenWrongColorData m_wrongColorAnalytics;
    KitchenWrongAreaData m_wrongAreaAnalytics;
    float m_leavePuzzleDelay = 1;
    std::shared_ptr<KitchenPaintPreprocessData> m_preprocessData;
    const KitchenPaintSetting* m_judgedGroup = nullptr;
};

}  // namespace Marlo::Puzzles::KitchenPaint
