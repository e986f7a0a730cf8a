#include "engine/render/DrawContext.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/Batch.h"
#include "engine/render/Blur.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

/// The opaque draw under kept layers covers at least this share of the target, and their area is kept only once a
/// pass is drawn again in parts that take in at least this share of it.
constexpr std::int64_t LEAST_SHARE = 4;
/// The opaque draw and two more: fewer are not worth a texture of their own.
constexpr std::size_t LEAST_LAYERS = 3;

/// Flattens z, so that nothing is lost to a near or far plane.
Mat4 PixelsToClip(Vec2 size) { return glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / size, 0)); }

}  // namespace

/// An opaque draw and the layers drawn over it in a pass, such as a painting's page with the paint and the lines
/// on it, drawn together into a texture of the target's size, which keeps them for the passes after. Where something
/// moves over them, as the hand that holds the brush, they are copied from there rather than drawn again one by one,
/// and they are drawn again into it only where they changed themselves, as where the brush painted.
struct KeptLayers {
    KeptLayers(const PixelRect& area, IVec2 size) : Area(area), Texture(size.x, size.y) {}

    PixelRect Area;                                 ///< What the opaque draw covers, and all that the texture holds.
    std::vector<GpuTexture::LastPass::Work> Steps;  ///< The layers as they were when the texture last took them.
    bool KeepsOpacity = true;                       ///< Whether they come out opaque.
    RenderTexture Texture;
};

struct DrawContext::Pass {
    /// A mask's shape is kept, because drawing it again is what takes it away.
    struct Mask {
        Batch Shape;
        PixelRect Clip;
    };

    /// A finished batch, held back until the next is known.
    struct Held {
        Batch Shapes;
        PixelRect Clip;
        int MaskDepth = 0;
    };

    /// A draw or, without shapes, a clear, on its way to the device.
    struct Work {
        std::optional<Batch> Shapes;
        PixelRect Area;  ///< The clip of a draw, or what a clear fills.
        int MaskDepth = 0;
        MaskStep Step = MaskStep::Test;
        PixelRect Hidden{};
        Color ClearColor{};
    };

    Pass(RenderTexture& target, const PixelRect& viewport, const Mat4& worldToClip, bool holdsBack)
        : Target(target), Viewport(viewport), WorldToClip(worldToClip), Clips{viewport.Intersection(target.Area())} {
        if (holdsBack && !s_isAnyHoldingBack) {
            IsHoldingBack = s_isAnyHoldingBack = true;
            GpuTexture::SetBeforeWork([](void* pass) { static_cast<Pass*>(pass)->DoHeldWork(); }, this);
        }
    }

    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass() { StopHoldingBack(); }

    Batch& BatchFor(DrawState state) {
        if (state.Surface == nullptr) {
            state.Surface = Material::Default().get();
        }
        if (!Waiting || Waiting->State() != state) {
            Hold();
            Waiting.emplace(state, Viewport);
        }
        return *Waiting;
    }

    /// Ends the waiting batch. The one before it is drawn now, without what the waiting one will overwrite, as an
    /// opaque page hides the backdrop behind it.
    void Hold() {
        if (!Waiting) {
            return;
        }
        Held next{std::move(*Waiting), VisibleArea(), MaskDepth()};
        Waiting.reset();
        if (next.Shapes.IsEmpty()) {
            return;
        }
        const PixelRect hidden = next.Shapes.Hides({Target, next.Clip, next.MaskDepth});
        DrawHeld(hidden);
        Previous.emplace(std::move(next));
    }

    void Flush() {
        Hold();
        DrawHeld({});
    }

    void DrawHeld(const PixelRect& hidden) {
        if (Previous) {
            Submit({std::move(Previous->Shapes), Previous->Clip, Previous->MaskDepth, MaskStep::Test, hidden});
            Previous.reset();
        }
    }

    PixelRect VisibleArea() const {
        return Masks.empty() ? Clips.back() : Clips.back().Intersection(Masks.back().Clip);
    }

    int MaskDepth() const { return static_cast<int>(Masks.size()); }

    void Submit(Work work) {
        if (IsHoldingBack) {
            AddToPrint(work);  // Reading an input may send it to the device, which does the held work first.
        }
        if (IsHoldingBack) {
            HeldWork.push_back(std::move(work));
        } else {
            Do(work, work.Area);
        }
    }

    void AddToPrint(const Work& work) {
        Fingerprint print;
        PixelRect reach = work.Area;
        std::optional<GpuTexture::LastPass::Work::Window> shown;
        PixelRect covers;
        std::vector<PixelRect> overwrites;
        float backdropRadius = 0;
        if (work.Shapes) {
            const Batch::Destination destination{Target, work.Area, work.MaskDepth, work.Step, work.Hidden};
            IsKnown = IsKnown && work.Shapes->AddTo(print, destination);
            shown = work.Shapes->WindowOf(destination);
            reach = reach.Intersection(work.Shapes->Bounds());
            covers = work.Shapes->Hides(destination);
            overwrites = work.Shapes->Overwrites(destination);
            backdropRadius = work.Shapes->BackdropRadius();
        } else {
            StartsWithWholeClear = StartsWithWholeClear || (HeldWork.empty() && work.Area.Contains(Target.Area()));
            print.Add(work.Area);
            print.Add(work.ClearColor);
            covers = work.Area;
        }
        Print.Add(print.Value());
        Steps.push_back({print.Value(), reach, shown, covers, std::move(overwrites), backdropRadius});
    }

    /// Does the work within an area of what it covers. A draw that blurs its backdrop may keep the blur, and make it
    /// again only where the pass is drawn again.
    void Do(const Work& work, const PixelRect& area, Blur::Kept* backdrop = nullptr,
            std::optional<PixelRect> redrawn = std::nullopt) {
        if (work.Shapes) {
            work.Shapes->Draw({Target, area, work.MaskDepth, work.Step, work.Hidden, backdrop, redrawn});
            return;
        }
        const bool isClearAlready = work.ClearColor.a <= 0 && Target.UsedArea().IsEmpty();
        if (!area.IsEmpty() && !isClearAlready) {
            Target.Gpu().Clear(work.ClearColor, area);
        }
    }

    /// Sends what is held back, in order, and draws the rest of the pass as it comes.
    void DoHeldWork() {
        if (StopHoldingBack()) {
            for (const Work& work : HeldWork) {
                Do(work, work.Area);
            }
            HeldWork.clear();
        }
    }

    /// Sends the pass to the device, unless it is the very pass that left the target as it is. When only a few of
    /// its draws differ, as where sparks move over a still room, only what they reach now or reached then is drawn.
    void Finish() {
        Flush();
        if (!StopHoldingBack()) {
            return;
        }
        GpuTexture& target = Target.Gpu();
        const bool isKnown = IsKnown && StartsWithWholeClear;
        const GpuTexture::LastPass& last = target.LastWholePass();
        const bool isTargetAsLeft = isKnown && last.VersionAfter == target.Version();
        if (isTargetAsLeft && last.Fingerprint == Print.Value()) {
            return;
        }
        const std::optional<Pairing> pairing = isTargetAsLeft ? std::optional(PairWith(last)) : std::nullopt;
        const std::optional<PixelRects> changed = pairing ? ChangedArea(last, *pairing) : std::nullopt;
        if (changed && IsEachChangeHidden(last, *pairing)) {
            return;  // The target stays as the last pass left it, and the next pass is told from that one.
        }
        if (isKnown) {
            KeepBlurs(last, pairing);
        }
        const std::optional<PixelRect> redrawn = changed ? std::optional(changed->Bounds()) : std::nullopt;
        const PixelRects parts = changed ? *changed : PixelRects(Target.Area());
        const std::optional<Layers> layers =
            isKnown ? KeepLayers(last, pairing, parts, changed.has_value()) : std::nullopt;
        for (std::size_t index = 0; index < HeldWork.size(); ++index) {
            const Work& work = HeldWork[index];
            Blur::Kept* backdrop = isKnown ? Steps[index].Backdrop.get() : nullptr;
            const bool isKeptLayer = layers && layers->IsShown && index >= layers->First && index <= layers->Last;
            if (isKeptLayer && index == layers->First) {
                ShowLayers(*layers->Kept, parts);
            }
            for (const PixelRect& part : parts.Rects()) {
                const PixelRect area = work.Area.Intersection(part);
                const auto draw = [&](const PixelRect& piece) { Do(work, piece, backdrop, redrawn); };
                if (area.IsEmpty()) {
                    continue;
                }
                if (isKeptLayer) {
                    ForEachAround(area, layers->Kept->Area, draw);  // Within it, the kept layers are shown.
                } else {
                    draw(area);
                }
            }
        }
        if (isKnown) {
            target.RememberWholePass(Print.Value(), std::move(Steps), layers ? layers->Kept : nullptr);
        } else {
            target.ForgetLayers();
        }
    }

    /// Which step of the last pass each step of this one goes on from. Passes of as many steps pair theirs in order.
    /// When draws came or went, as a panel that slides off the screen, the steps pair in order on either side of
    /// those that came or went, which are taken to sit where the fewest pixels then change.
    struct Pairing {
        std::vector<std::optional<std::size_t>> Then;
        std::size_t GoneFrom = 0;  ///< The last pass's steps that are gone now.
        std::size_t GoneTo = 0;
        std::size_t GoneBefore = 0;  ///< The step of this pass before which those were.
    };

    Pairing PairWith(const GpuTexture::LastPass& last) const {
        const std::size_t now = Steps.size();
        const std::size_t then = last.Steps.size();
        const std::size_t shorter = std::min(now, then);
        const std::size_t gap = std::max(now, then) - shorter;
        Pairing pairing{std::vector<std::optional<std::size_t>>(now)};
        if (gap == 0) {
            for (std::size_t step = 0; step < now; ++step) {
                pairing.Then[step] = step;
            }
            return pairing;
        }
        // Step `step` of the shorter pass, and the step of the longer that it pairs with before the gap or after it.
        const auto pairOf = [&](std::size_t step, bool isAfterGap) {
            const std::size_t longer = isAfterGap ? step + gap : step;
            return now < then ? std::pair(step, longer) : std::pair(longer, step);
        };
        const auto changedBy = [&](std::pair<std::size_t, std::size_t> steps) -> std::int64_t {
            const GpuTexture::LastPass::Work& step = Steps[steps.first];
            const GpuTexture::LastPass::Work& lastStep = last.Steps[steps.second];
            return step.Fingerprint == lastStep.Fingerprint ? 0 : ChangedReach(step, lastStep).PixelCount();
        };
        const auto& longerSteps = now < then ? last.Steps : Steps;
        // The pixels changed with the gap at each place, the first `at` steps of the shorter pass pairing before it.
        std::vector<std::int64_t> afterGap(shorter + 1, 0);
        for (std::size_t step = shorter; step-- > 0;) {
            afterGap[step] = afterGap[step + 1] + changedBy(pairOf(step, true));
        }
        std::int64_t inGap = 0;
        for (std::size_t step = 0; step < gap; ++step) {
            inGap += longerSteps[step].Reach.PixelCount();
        }
        std::size_t best = 0;
        std::int64_t bestChanged = inGap + afterGap[0];
        std::int64_t beforeGap = 0;
        for (std::size_t at = 1; at <= shorter; ++at) {
            beforeGap += changedBy(pairOf(at - 1, false));
            inGap += longerSteps[at - 1 + gap].Reach.PixelCount() - longerSteps[at - 1].Reach.PixelCount();
            if (const std::int64_t changed = beforeGap + inGap + afterGap[at]; changed < bestChanged) {
                best = at;
                bestChanged = changed;
            }
        }
        for (std::size_t step = 0; step < shorter; ++step) {
            const auto [nowStep, lastStep] = pairOf(step, step >= best);
            pairing.Then[nowStep] = lastStep;
        }
        if (then > now) {
            pairing.GoneFrom = best;
            pairing.GoneTo = best + gap;
            pairing.GoneBefore = best;
        }
        return pairing;
    }

    /// Where the pass differs from the last, when that is a small share of the target: in a few parts, so that
    /// changes far apart, as a panel sliding off the edge and a hand in the middle, do not take in all between them.
    /// A draw that blurs what lies beneath it carries each change before it as far as its blur spreads it, and keeps
    /// its blur whole only where the pass is drawn again, so such a pass is drawn again in one part.
    std::optional<PixelRects> ChangedArea(const GpuTexture::LastPass& last, const Pairing& pairing) const {
        const IVec2 size(Target.Width(), Target.Height());
        PixelRects changed;
        bool hasBlurs = false;
        // What the last pass drew with draws that are gone now, in their place among the others.
        const auto addGone = [&] {
            for (std::size_t gone = pairing.GoneFrom; gone < pairing.GoneTo; ++gone) {
                if (last.Steps[gone].BackdropRadius > 0) {
                    return false;
                }
                changed.Add(last.Steps[gone].Reach);
            }
            return true;
        };
        for (std::size_t step = 0; step < Steps.size(); ++step) {
            if (step == pairing.GoneBefore && !addGone()) {
                return std::nullopt;
            }
            const GpuTexture::LastPass::Work& now = Steps[step];
            const bool blurs = now.BackdropRadius > 0;
            hasBlurs = hasBlurs || blurs;
            if (!pairing.Then[step]) {
                if (blurs) {
                    return std::nullopt;
                }
                changed.Add(now.Reach);
                continue;
            }
            const GpuTexture::LastPass::Work& then = last.Steps[*pairing.Then[step]];
            // A blur is made again in part only from the same blur of the same picture where nothing changed.
            if (blurs && (now.Fingerprint != then.Fingerprint || !then.Backdrop ||
                          !then.Backdrop->Fits(size, now.BackdropRadius))) {
                return std::nullopt;
            }
            if (now.Fingerprint != then.Fingerprint) {
                changed.Add(ChangedReach(now, then));
            } else if (blurs && !changed.IsEmpty()) {
                changed.Add(Blur::Spread(changed.Bounds(), size, now.BackdropRadius));
            }
        }
        if (pairing.GoneBefore >= Steps.size() && !addGone()) {
            return std::nullopt;
        }
        if (hasBlurs) {
            changed = PixelRects(changed.Bounds());
        }
        return changed.PixelCount() * 4 < Target.Area().PixelCount() * 3 ? std::optional(changed) : std::nullopt;
    }

    /// Whether every change from the last pass ends beneath what a later draw overwrites, one that is as it was then:
    /// then the pass would leave each pixel as it is, as where a bird flies behind a panel. A draw that blurs what lies
    /// beneath it carries a change before it as far as the blur shows it.
    bool IsEachChangeHidden(const GpuTexture::LastPass& last, const Pairing& pairing) const {
        // So many pieces are left of the changes only where the draws over them are many and small.
        constexpr std::size_t MOST_PIECES = 64;
        const IVec2 size(Target.Width(), Target.Height());
        std::vector<PixelRect> seen;
        std::vector<PixelRect> around;  // What is left of them around a cover, kept for its memory.
        const auto add = [&](const PixelRect& piece) {
            if (!piece.IsEmpty()) {
                seen.push_back(piece);
            }
        };
        const auto addGone = [&] {
            for (std::size_t gone = pairing.GoneFrom; gone < pairing.GoneTo; ++gone) {
                add(last.Steps[gone].Reach);
            }
        };
        for (std::size_t step = 0; step < Steps.size(); ++step) {
            if (step == pairing.GoneBefore) {
                addGone();
            }
            const GpuTexture::LastPass::Work& now = Steps[step];
            if (!pairing.Then[step]) {
                add(now.Reach);
                continue;
            }
            const GpuTexture::LastPass::Work& then = last.Steps[*pairing.Then[step]];
            if (now.Fingerprint != then.Fingerprint) {
                const PixelRects reach = ChangedReach(now, then);  // Outlives the loop over it.
                std::ranges::for_each(reach.Rects(), add);
                continue;
            }
            if (seen.empty()) {
                continue;
            }
            if (now.BackdropRadius > 0) {
                PixelRect bounds;
                for (const PixelRect& piece : seen) {
                    bounds = bounds.Union(piece);
                }
                add(Blur::Shown(bounds, size, now.BackdropRadius));
            }
            const auto isCutBy = [&](const PixelRect& cover) {
                if (cover.IsEmpty()) {
                    return true;
                }
                around.clear();
                for (const PixelRect& piece : seen) {
                    ForEachAround(piece, cover, [&](const PixelRect& part) { around.push_back(part); });
                }
                std::swap(seen, around);
                return seen.size() <= MOST_PIECES;
            };
            if (!isCutBy(now.Covers) || !std::ranges::all_of(now.Overwrites, isCutBy)) {
                return false;
            }
        }
        if (pairing.GoneBefore >= Steps.size()) {
            addGone();
        }
        return seen.empty();
    }

    /// Each draw that blurs its backdrop keeps its blur for the next pass, the one of the last pass where it goes on
    /// from there, when the pass goes on from the last one at all.
    void KeepBlurs(const GpuTexture::LastPass& last, const std::optional<Pairing>& pairing) {
        for (std::size_t step = 0; step < Steps.size(); ++step) {
            if (Steps[step].BackdropRadius <= 0) {
                continue;
            }
            const std::optional<std::size_t> then = pairing ? pairing->Then[step] : std::nullopt;
            const bool goesOn = then && last.Steps[*then].Backdrop;
            Steps[step].Backdrop = goesOn ? last.Steps[*then].Backdrop : std::make_shared<Blur::Kept>();
        }
    }

    /// Layers of the pass that are kept drawn together: the steps from `First` to `Last`, shown from where they are
    /// kept when that is cheaper than drawing them.
    struct Layers {
        std::shared_ptr<KeptLayers> Kept;
        std::size_t First = 0;
        std::size_t Last = 0;
        bool IsShown = false;
    };

    /// The still layers of the pass, brought up to date when showing them is cheaper than drawing them where the pass
    /// is drawn. They begin with an opaque draw that covers a large share of the target, over which at least two more
    /// are drawn, and each shows its textures in place, so that whatever changes in it is known. They are taken from
    /// a pass that goes on from the last, once something moving over them has it drawn again in parts that take in
    /// much of them; after that, they are drawn again only where they changed themselves.
    std::optional<Layers> KeepLayers(const GpuTexture::LastPass& last, const std::optional<Pairing>& pairing,
                                     const PixelRects& parts, bool isInParts) {
        const auto isLayer = [&](std::size_t step) {
            const Work& work = HeldWork[step];
            return work.Shapes && work.MaskDepth == 0 && work.Step == MaskStep::Test && Steps[step].Shown &&
                   Steps[step].BackdropRadius <= 0;
        };
        const auto isStill = [&](std::size_t step) {
            const std::optional<std::size_t> then = pairing ? pairing->Then[step] : std::nullopt;
            if (!then) {
                return false;
            }
            const GpuTexture::LastPass::Work& now = Steps[step];
            const GpuTexture::LastPass::Work& before = last.Steps[*then];
            // A picture painted in part stays where it is.
            return now.Fingerprint == before.Fingerprint ||
                   (now.Shown && before.Shown && now.Shown->Fingerprint == before.Shown->Fingerprint);
        };
        std::size_t first = 0;
        while (first < Steps.size() &&
               (Steps[first].Covers.PixelCount() * LEAST_SHARE < Target.Area().PixelCount() || !isLayer(first))) {
            ++first;
        }
        if (first == Steps.size()) {
            return std::nullopt;
        }
        const PixelRect area = Steps[first].Covers;
        std::int64_t wanted = 0;
        for (const PixelRect& part : parts.Rects()) {
            wanted += part.Intersection(area).PixelCount();
        }

        std::shared_ptr<KeptLayers> kept = last.Layers;
        std::size_t count = kept ? kept->Steps.size() : 0;
        const auto layersFrom = [&](std::size_t end, const auto& holds) {
            for (std::size_t step = first; step < end; ++step) {
                if (step >= Steps.size() || !holds(step)) {
                    return false;
                }
            }
            return true;
        };
        PixelRects stale(area);
        if (kept && kept->Area == area && kept->Texture.Size() == Target.Size() && layersFrom(first + count, isLayer)) {
            stale = {};
            for (std::size_t layer = 0; layer < count; ++layer) {
                const GpuTexture::LastPass::Work& now = Steps[first + layer];
                if (now.Fingerprint != kept->Steps[layer].Fingerprint) {
                    const PixelRects reach = ChangedReach(now, kept->Steps[layer]);  // Outlives the loop over it.
                    for (const PixelRect& changed : reach.Rects()) {
                        stale.Add(changed.Intersection(area));
                    }
                }
            }
            // A copy costs about as much as one layer drawn.
            const auto layerCount = static_cast<std::int64_t>(count);
            if (layerCount * stale.PixelCount() + wanted >= layerCount * wanted) {
                // One of them that moves now, as a piece picked up from a board, is better left out of them.
                const bool staysStill = !pairing || layersFrom(first + count, isStill);
                return staysStill ? std::optional(Layers{std::move(kept), first, first + count - 1}) : std::nullopt;
            }
        } else {
            count = 0;
            while (first + count < Steps.size() && isLayer(first + count) && isStill(first + count)) {
                ++count;
            }
            if (count < LEAST_LAYERS || (isInParts && wanted * LEAST_SHARE < area.PixelCount())) {
                return std::nullopt;
            }
            kept = std::make_shared<KeptLayers>(area, IVec2(Target.Width(), Target.Height()));
            // Layers are kept for one view at a time: those that another view kept, such as the puzzle before in the
            // view that shows it leaving, are let go, since each takes as much memory as the screen.
            if (const std::shared_ptr<KeptLayers> other = s_lastKept.lock()) {
                other->Area = {};
                other->Texture.Release();
            }
            s_lastKept = kept;
        }

        const std::size_t end = first + count;
        for (std::size_t step = first; step < end; ++step) {
            const Work& work = HeldWork[step];
            // What the first draw after the layers hides is kept too, since that draw may move.
            const PixelRect hidden = step + 1 < end ? work.Hidden : PixelRect{};
            for (const PixelRect& part : stale.Rects()) {
                if (const PixelRect piece = part.Intersection(work.Area); !piece.IsEmpty()) {
                    work.Shapes->Draw({kept->Texture, piece, 0, MaskStep::Test, hidden});
                }
            }
        }
        const auto from = Steps.begin() + static_cast<std::ptrdiff_t>(first);
        kept->Steps.assign(from, from + static_cast<std::ptrdiff_t>(count));
        const auto work = HeldWork.begin() + static_cast<std::ptrdiff_t>(first);
        kept->KeepsOpacity = std::all_of(work, work + static_cast<std::ptrdiff_t>(count),
                                         [](const Work& layer) { return layer.Shapes->KeepsOpacity(); });
        return Layers{std::move(kept), first, end - 1, true};
    }

    /// Copies the kept layers wherever the pass is drawn that they cover.
    void ShowLayers(KeptLayers& kept, const PixelRects& parts) {
        GpuTexture& target = Target.Gpu();
        for (const PixelRect& part : parts.Rects()) {
            if (const PixelRect area = part.Intersection(kept.Area); !area.IsEmpty()) {
                target.Copy(kept.Texture.Gpu(), area, IVec2(0));
                target.NoteDrawn(area, kept.KeepsOpacity);
            }
        }
    }

    /// Where a draw that differs from the last may differ: all that it reaches now and all that it reached then, or,
    /// when only parts of the textures that it shows have changed, where those parts land.
    static PixelRects ChangedReach(const GpuTexture::LastPass::Work& now, const GpuTexture::LastPass::Work& then) {
        PixelRects both(now.Reach);
        both.Add(then.Reach);
        if (!now.Shown || !then.Shown || now.Shown->Fingerprint != then.Shown->Fingerprint ||
            now.Shown->SourceCount != then.Shown->SourceCount) {
            return both;
        }
        PixelRects reach;
        for (std::size_t index = 0; index < now.Shown->SourceCount; ++index) {
            const auto& source = now.Shown->Sources[index];
            if (source.Texture != then.Shown->Sources[index].Texture) {
                return both;
            }
            const std::optional<PixelRects> texels = source.Texture->ChangedSince(then.Shown->Sources[index].Version);
            if (!texels) {
                return both;
            }
            for (const PixelRect& part : texels->Rects()) {
                const PixelRect landed = WhereTexelsLand(part, now.Shown->Origin, source.PixelsPerTexel, source.Reach);
                for (const PixelRect& drawn : both.Rects()) {
                    reach.Add(landed.Intersection(drawn));
                }
            }
        }
        return reach;
    }

    /// A pixel blends the texels around the point where its centre lands, and those within the source's reach of it.
    static PixelRect WhereTexelsLand(const PixelRect& texels, Vec2 origin, Vec2 pixelsPerTexel, float reach) {
        const Vec2 filterReach(1);
        const auto land = [&](Vec2 texel) { return origin + texel * pixelsPerTexel; };
        const Vec2 a = land(Vec2(texels.X, texels.Y) - filterReach - reach);
        const Vec2 b = land(Vec2(texels.X + texels.Width, texels.Y + texels.Height) + filterReach + reach);
        const glm::ivec2 low(glm::floor(glm::min(a, b)) - filterReach);
        const glm::ivec2 high(glm::ceil(glm::max(a, b)) + filterReach);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    bool StopHoldingBack() {
        if (!IsHoldingBack) {
            return false;
        }
        IsHoldingBack = s_isAnyHoldingBack = false;
        GpuTexture::SetBeforeWork(nullptr, nullptr);
        return true;
    }

    RenderTexture& Target;
    PixelRect Viewport;
    Mat4 WorldToClip;
    std::vector<PixelRect> Clips;  ///< The first is the viewport, and each lies within the one before.
    std::vector<Mask> Masks{};
    std::optional<Batch> Waiting{};
    std::optional<Held> Previous{};

    /// A camera's pass into its texture waits for its end: drawing just what the texture holds already is left out.
    /// Any other work on the device meanwhile sends it on at once, so that everything still happens in order.
    bool IsHoldingBack = false;
    std::vector<Work> HeldWork{};
    Fingerprint Print{};
    std::vector<GpuTexture::LastPass::Work> Steps{};  ///< The print of each piece of held work.
    bool IsKnown = true;                              ///< Whether the print tells all that the pass depends on.
    bool StartsWithWholeClear = false;

    static inline bool s_isAnyHoldingBack = false;
    static inline std::weak_ptr<KeptLayers> s_lastKept;
};

DrawContext::DrawContext(RenderTexture& target, const PixelRect& viewport, const Mat4& worldToClip,
                         const Camera* camera)
    : m_pass(std::make_unique<Pass>(target, viewport, worldToClip, camera != nullptr)), m_camera(camera) {}

DrawContext::DrawContext(RenderTexture& target) : DrawContext(target, target.Area(), PixelsToClip(target.Size())) {}

DrawContext::~DrawContext() {
    Reset();
    m_pass->Finish();
}

void DrawContext::Clear(Color color) {
    // All that was drawn in this pass lies within the viewport.
    m_pass->Waiting.reset();
    m_pass->Previous.reset();
    m_pass->Submit({std::nullopt, m_pass->Clips.front(), 0, MaskStep::Test, {}, color});
}

void DrawContext::DrawQuads(std::span<const Vertex> vertices, const DrawState& state, const Mat4& toWorld) {
    m_pass->BatchFor(state).AddQuads(vertices, m_pass->WorldToClip * toWorld);
}

void DrawContext::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                const DrawState& state, const Mat4& toWorld) {
    m_pass->BatchFor(state).AddTriangles(vertices, indices, m_pass->WorldToClip * toWorld);
}

void DrawContext::PushClip(const Rect& rect, const Mat4& toWorld) {
    m_pass->Hold();
    const PixelRect& viewport = m_pass->Viewport;
    Vec2 low(1);
    Vec2 high(-1);
    for (const Vertex& corner : MakeQuad(rect)) {
        const Vec4 clip = m_pass->WorldToClip * toWorld * Vec4(corner.Position, 1);
        const Vec2 point = clip.w > 0 ? Vec2(clip) / clip.w : Vec2(0);
        low = glm::min(low, glm::clamp(point, -1.0f, 1.0f));
        high = glm::max(high, glm::clamp(point, -1.0f, 1.0f));
    }
    const Vec2 halfSize = Vec2(viewport.Width, viewport.Height) * 0.5f;
    const glm::ivec2 from(glm::round((low + 1.0f) * halfSize));
    const glm::ivec2 to(glm::round((high + 1.0f) * halfSize));
    const PixelRect area{viewport.X + from.x, viewport.Y + from.y, to.x - from.x, to.y - from.y};
    m_pass->Clips.push_back(area.Intersection(m_pass->Clips.back()));
}

void DrawContext::PopClip() {
    m_pass->Hold();
    if (m_pass->Clips.size() > 1) {
        m_pass->Clips.pop_back();
    }
}

void DrawContext::PushMask(std::span<const Vertex> quads, const Texture* texture, const Mat4& toWorld) {
    m_pass->Flush();
    Batch shape({texture, BuiltinShaders::MaterialOf(BuiltinShaders::MASK).get()}, m_pass->Viewport);
    shape.AddQuads(quads, m_pass->WorldToClip * toWorld);
    const PixelRect clip = m_pass->VisibleArea().Intersection(shape.Bounds());
    m_pass->Submit({shape, clip, m_pass->MaskDepth(), MaskStep::Enter});
    m_pass->Masks.push_back({std::move(shape), clip});
}

void DrawContext::PopMask() {
    m_pass->Flush();
    if (!m_pass->Masks.empty()) {
        Pass::Mask& mask = m_pass->Masks.back();
        m_pass->Submit({std::move(mask.Shape), mask.Clip, m_pass->MaskDepth(), MaskStep::Leave});
        m_pass->Masks.pop_back();
    }
}

void DrawContext::Reset() {
    while (!m_pass->Masks.empty()) {
        PopMask();
    }
    while (m_pass->Clips.size() > 1) {
        PopClip();
    }
}

void DrawContext::Flush() {
    m_pass->Flush();
    m_pass->DoHeldWork();
}

}  // namespace Engine
