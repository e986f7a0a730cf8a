/*
 * Runs a repair painting that moves through stages, each with groups of regions judged together.
 * Judge() finds the best matching group of the current stage and remembers it, MarkComplete()
 * records the region, and OnRegionShown() moves to that group's next stage once its condition
 * holds. Completion lives in one shared map keyed by region id, not in the regions, so a region
 * finished in one stage also counts in another. BuildSamplers() has to run before judging, since
 * it fills both the map and the samplers.
 */
#include "painting/puzzles/repair/PuzzleKitchenPaint.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "painting/kit/PageConfig.h"
#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/judging/RepairPaintSamplerCache.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/events/ActionEvent.h"
#include "services/input/BackController.h"

namespace Marlo::Puzzles::KitchenPaint {

namespace {

constexpr float KITCHEN_WRONG_COLOR_THRESHOLD = 0.7f;

// The settings reach their completion flags through this one map, which is why their setters can
// be const: the region itself does not change.
std::map<std::string, bool>& Completions() {
    struct Shared {
        std::map<std::string, bool> ById;
    };
    return Runtime::Service<Shared>().ById;
}

// The cast is unchecked. It holds because AllRegions() and Judge() hand out nothing but
// KitchenPrerenderSetting objects.
KitchenPrerenderSetting& AsKitchen(RepairPaintingSetting& region) {
    return static_cast<KitchenPrerenderSetting&>(region);
}

std::string IdOf(RepairPaintingSetting* region) { return region ? AsKitchen(*region).UniqueId : std::string(); }

}  // namespace

// Keeps the value of an id that is already there, so registering a second region with the same id
// does not undo a completion. SetCompleted() overwrites it.
void KitchenPrerenderSetting::Register() const { Completions().try_emplace(UniqueId, false); }

void KitchenPrerenderSetting::SetCompleted(bool isCompleted) const { Completions()[UniqueId] = isCompleted; }

bool KitchenPrerenderSetting::IsCompleted() const { return Completions().at(UniqueId); }

// Empties the whole map. After this IsCompleted() throws until the ids are entered again.
void KitchenPrerenderSetting::UnregisterAll() { Completions().clear(); }

// For a group with no regions, Any is never met and All is met at once. With two regions of which
// one is done, Any passes and All does not.
bool KitchenPaintSetting::CheckPass() const {
    if (Condition == TransitionCondition::Any) {
        return std::ranges::any_of(PrerenderSettings, &KitchenPrerenderSetting::IsCompleted);
    }
    return Condition == TransitionCondition::All &&
           std::ranges::all_of(PrerenderSettings, &KitchenPrerenderSetting::IsCompleted);
}

// These default stages have no entry for End, so CurrentInfo() gives null there, and the methods
// that use it must allow for that.
PuzzleKitchenPaint::PuzzleKitchenPaint()
    : StateSettings{
          {KitchenPaintState::Pending, {}}, {KitchenPaintState::DrawHallow, {}}, {KitchenPaintState::DrawYellow, {}}} {
    m_wrongColorThreshold = KITCHEN_WRONG_COLOR_THRESHOLD;
}

void PuzzleKitchenPaint::Unload() {
    RepairPuzzleBase::Unload();
    KitchenPrerenderSetting::UnregisterAll();
}

KitchenPaintStateInfo* PuzzleKitchenPaint::CurrentInfo() {
    const auto found = std::ranges::find(StateSettings, Current, &KitchenPaintStateInfo::State);
    return found == StateSettings.end() ? nullptr : &*found;
}

std::shared_ptr<PageConfig> PuzzleKitchenPaint::PreprocessedPage() const {
    return m_preprocessData ? m_preprocessData->PageConfig : nullptr;
}

// Covers every stage, not just the current one. The pointers lead into the nested vectors of
// StateSettings and last only as long as those are not resized.
std::vector<RepairPaintingSetting*> PuzzleKitchenPaint::AllRegions() {
    std::vector<RepairPaintingSetting*> regions;
    for (KitchenPaintStateInfo& stage : StateSettings) {
        for (KitchenPaintSetting& group : stage.ActiveSettings) {
            for (KitchenPrerenderSetting& region : group.PrerenderSettings) {
                regions.push_back(&region);
            }
        }
    }
    return regions;
}

void PuzzleKitchenPaint::BuildSamplers() {
    Log::Info("preprocess");
    // Nothing is saved between visits, so the stage and the completions start afresh along with
    // the samplers.
    Current = KitchenPaintState::Pending;
    for (KitchenPaintStateInfo& stage : StateSettings) {
        for (KitchenPaintSetting& group : stage.ActiveSettings) {
            std::vector<const RepairPaintingSetting*> regions;
            for (const KitchenPrerenderSetting& region : group.PrerenderSettings) {
                region.SetCompleted(false);
                // Kept in the order of PrerenderSettings, because Judge() uses the sampler's
                // BestRegion as an index into that vector.
                regions.push_back(&region);
            }
            const RepairPaintSamplerCache* cache = m_preprocessData->GetSampleCache(group.RegionPaintId);
            if (!cache) {
                // A group without its cache could not be judged, so the build stops here, naming
                // the group. Groups handled earlier already have their samplers.
                throw std::runtime_error("There is no node cache for the paint group " + group.RegionPaintId);
            }
            group.Sampler.emplace(RepairPaintSampler::RECOGNIZER_SAMPLES, m_textureRatioCache, *cache, regions);
        }
    }
}

std::vector<RepairPaintSampler*> PuzzleKitchenPaint::ActiveSamplers() {
    std::vector<RepairPaintSampler*> samplers;
    if (KitchenPaintStateInfo* stage = CurrentInfo()) {
        for (KitchenPaintSetting& group : stage->ActiveSettings) {
            // Throws if the group has no sampler yet, so BuildSamplers() must come first. In a
            // stage without an entry the list is empty.
            samplers.push_back(&group.Sampler.value());
        }
    }
    return samplers;
}

PuzzleKitchenPaint::Verdict PuzzleKitchenPaint::Judge() {
    Verdict best;
    m_judgedGroup = nullptr;
    if (KitchenPaintStateInfo* stage = CurrentInfo()) {
        for (KitchenPaintSetting& group : stage->ActiveSettings) {
            const RepairPaintResult rates = group.Sampler->GetResult();
            // On a tie the later group wins: correct rates of 0.4, 0.7 and 0.7 choose the third
            // group. The verdict and m_judgedGroup change together, so OnRegionShown() advances
            // the group that the verdict came from.
            if (rates.CorrectRate >= best.Rates.CorrectRate) {
                // A negative BestRegion means that no region matched, and the verdict then carries
                // null. IdOf() turns that into an empty id for the logs.
                best = {rates, rates.BestRegion < 0 ? nullptr : &group.PrerenderSettings[rates.BestRegion]};
                m_judgedGroup = &group;
            }
        }
    }
    return best;
}

void PuzzleKitchenPaint::LogWrongColor(const Verdict& verdict) {
    m_wrongColorAnalytics.Add(Key, IdOf(verdict.Region), m_inkController->CurrentPigment());
}

void PuzzleKitchenPaint::LogWrongArea(const Verdict& verdict) {
    m_wrongAreaAnalytics.Add(Key, IdOf(verdict.Region), verdict.Rates.CorrectRate, verdict.Rates.IncorrectRate);
}

void PuzzleKitchenPaint::SendAnalytics() {
    SendRepairErrors(m_wrongAreaAnalytics);
    SendRepairErrors(m_wrongColorAnalytics);
}

void PuzzleKitchenPaint::MarkComplete(RepairPaintingSetting& region) { AsKitchen(region).SetCompleted(true); }

void PuzzleKitchenPaint::OnRegionShown() {
    // Relies on the group left by the last Judge(). A group under All with two regions stays in
    // its stage after the first and moves on after the second. When Next is End,
    // CheckOverallComplete() becomes true.
    if (m_judgedGroup->CheckPass()) {
        Current = m_judgedGroup->Next;
    }
}

void PuzzleKitchenPaint::OnEnd() {
    // Raised before IsLeaving() is asked, so that a departure set off by this action is already
    // seen below.
    RaiseAction(ActionType::Puzzle_PassAndFlow, Key);
    ShowOS(OS_End());
    ResetEffects();
    if (PuzzleManager::I()->IsLeaving(Key)) {
        // The story has gone on over the painting, which leaves with what comes next: it is not left by hand.
        UnregisterAndHideBackBtn();
        BackController::Unregister(BackPriority::Puzzle);
    } else {
        // The finished painting stays up, and the player gets the back button only after this
        // delay.
        DelayCall(m_leavePuzzleDelay, {this, [this] { RegisterAndShowBackBtn(); }});
    }
    m_onPuzzleEnd.Invoke();
}

void PuzzleKitchenPaint::OnLeave() {
    // A passed puzzle keeps its finished images and completions. Otherwise leaving undoes the
    // whole repair, in all stages.
    if (!m_isInitialized || PuzzleManager::I()->IsPassPuzzle(Key)) {
        return;
    }
    for (RepairPaintingSetting* region : AllRegions()) {
        AsKitchen(*region).SetCompleted(false);
        Tweens::Fade(*region->PrerenderImage, 0, m_prerenderFadeInTime);
    }
    ResetEffects();
    FadeOutForLeaving();
}

void PuzzleKitchenPaint::ShowFinishedImages(bool isShown) {
    // Without children under the root the base class decides what to show. With them, every direct
    // child must carry an Image, since the component is used without a check.
    if (!m_prerenderRoot || m_prerenderRoot->ChildCount() == 0) {
        RepairPuzzleBase::ShowFinishedImages(isShown);
        return;
    }
    for (const SceneObject* child : m_prerenderRoot->Children()) {
        PaintingResults::ShowImage(*child->GetComponent<Image>(), isShown);
    }
}

void KitchenPrerenderSetting::Reflect(TypeBuilder<KitchenPrerenderSetting>& type) {
    type.Base<RepairPaintingSetting>().Field("UniqueId", &KitchenPrerenderSetting::UniqueId);
}

void KitchenPaintSetting::Reflect(TypeBuilder<KitchenPaintSetting>& type) {
    // Sampler is left out because BuildSamplers() makes it at run time.
    type.Field("RegionPaintId", &KitchenPaintSetting::RegionPaintId)
        .Field("PrerenderSettings", &KitchenPaintSetting::PrerenderSettings)
        .Field("Condition", &KitchenPaintSetting::Condition)
        .Field("Next", &KitchenPaintSetting::Next);
}

void KitchenPaintStateInfo::Reflect(TypeBuilder<KitchenPaintStateInfo>& type) {
    type.Field("State", &KitchenPaintStateInfo::State).Field("ActiveSettings", &KitchenPaintStateInfo::ActiveSettings);
}

REGISTER_TYPE(PuzzleKitchenPaint, RepairPuzzleBase);

void PuzzleKitchenPaint::Reflect(TypeBuilder<PuzzleKitchenPaint>& type) {
    type.Field("StateSettings", &PuzzleKitchenPaint::StateSettings)
        .Field("Current", &PuzzleKitchenPaint::Current)
        .Field("m_leavePuzzleDelay", &PuzzleKitchenPaint::m_leavePuzzleDelay)
        .Field("m_preprocessData", &PuzzleKitchenPaint::m_preprocessData);
}

}  // namespace Marlo::Puzzles::KitchenPaint
