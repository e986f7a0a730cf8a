/*
 * Prepares what the points are stamped with, clears previews, and now and then starts a drip.
 * SetMaterial works through PointFilter: Prepare brings its material copy up to date, then Change
 * hands it to the points. The other two act on the whole context once per run. The copy and the
 * drip timer live in the filter objects and last from one run to the next.
 */
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/Brush.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/PaintingDripPool.h"
#include "painting/kit/Point.h"
#include "painting/kit/PuzzlePaintHelper.h"
#include "painting/kit/filters/PointFilter.h"

namespace TuschWerk {

// Filters that prepare the points' stamps. Only brushes name them.
namespace {

/// Gives points its own copy of a material, and tells that copy which region may be painted.
class SetMaterial : public PointFilter {
public:
    std::shared_ptr<Engine::Material> Material;
    static void Reflect(TypeBuilder<SetMaterial>& type);

private:
    void Prepare(BrushContext& context) override {
        // Cloned on the first run and kept, so all points share one copy and the writes below
        // never reach Material. Material must be set by then; a later change to it has no effect
        // on the copy.
        if (!m_copy) {
            m_copy = Material->Clone();
        }
        CanvasController& canvas = context.Canvas;
        if (context.IsFirstPointInLine && canvas.RegionTexture && m_copy->HasProperty("_RegionTex")) {
            m_copy->SetTexture("_RegionTex", canvas.RegionTexture);
        }
        // Reads and clears the flag in one step, so the colour is copied once for each time it is
        // marked as changed.
        if (canvas.RegionColor && std::exchange(canvas.RegionColor->IsDirty, false)) {
            m_copy->SetColor("_ClickColor", canvas.RegionColor->CurrentRegion);
        }
    }
    void Change(Point& point, BrushContext&) override { point.Material = m_copy; }

    std::shared_ptr<Engine::Material> m_copy;
};

class RemoveAllTempPoints : public FilterWithNextNode {
    bool FilterBody(BrushContext& context) override {
        // Otherwise RenderSwatchCB would queue them for the preview again, since it leaves their
        // status as it is.
        context.RemoveTemporaryPoints();
        return true;
    }
};

/// Lets a drip run from the brush after every so many seconds of painting.
class RandomInkFlood : public FilterWithNextNode {
public:
    float MinInterval = 5;
    float MaxInterval = 10;
    Ref<SceneObject> FloodPrefab;
    static void Reflect(TypeBuilder<RandomInkFlood>& type);

private:
    static constexpr float LEAST_ALPHA = 0.1f;
    static constexpr float DRIP_DEPTH = 50;

    bool FilterBody(BrushContext& context) override {
        // Time counts only while this filter runs. Both counters start at 0, so the first run
        // merely adds time; the wait is drawn from the interval after each attempt.
        if (m_timeCount > m_nextTime) {
            PlayFlood(context.BasePoints.front(), context);
            // The timer restarts even when PlayFlood declines, so a refused drip is not retried
            // until the next interval has passed.
            m_nextTime = Random::Range(MinInterval, MaxInterval);
            m_timeCount = 0;
        } else {
            m_timeCount += Time::Delta();
        }
        return true;
    }

    // Without a region map, every position counts as inside. With one, the map's pixel must have
    // the current region's colour and an alpha of at least 0.1, which shuts out nearly clear
    // pixels.
    static bool IsInPaintedRegion(Vec2 position, const CanvasController& canvas) {
        if (!canvas.RegionTexture) {
            return true;
        }
        const Vec2 uv = canvas.WorldToUV(position);
        const Color region = canvas.RegionTexture->GetPixelBilinear(uv.x, uv.y);
        return region.a >= LEAST_ALPHA && PuzzlePaintHelper::ColorRGBEqual(region, canvas.GetRegionColor());
    }

    void PlayFlood(const Point& point, const BrushContext& context) const {
        CanvasController& canvas = context.Canvas;
        const Color color = point.PointColor.GetColor();
        auto* model = FloodPrefab ? FloodPrefab->GetComponent<PaintingParticlePlayer>() : nullptr;
        // Gives up before the pool is touched: with no usable prefab, a colour too faint to see,
        // or a point outside the region being painted.
        if (!model || color.a < LEAST_ALPHA || !IsInPaintedRegion(point.Position, canvas)) {
            return;
        }
        // The pool is set up at most once for a canvas here, from the model of the first drip that
        // gets this far.
        if (!canvas.ExistDripPool()) {
            canvas.SetDripPool(*model);
        }
        PaintingParticlePlayer& drip = *canvas.GetDrip();
        drip.GetTransform().SetPosition({point.Position, canvas.GetTransform().Position().z + DRIP_DEPTH});
        drip.GetTransform().SetLocalScale(model->GetTransform().LocalScale());
        drip.Init(context, color);
    }

    float m_nextTime = 0;
    float m_timeCount = 0;
};

}  // namespace

REGISTER_TYPE(RemoveAllTempPoints, FilterWithNextNode);
REGISTER_TYPE(SetMaterial, PointFilter);

void SetMaterial::Reflect(TypeBuilder<SetMaterial>& type) { type.Field("Material", &SetMaterial::Material); }

REGISTER_TYPE(RandomInkFlood, FilterWithNextNode);

void RandomInkFlood::Reflect(TypeBuilder<RandomInkFlood>& type) {
    type.Field("MinInterval", &RandomInkFlood::MinInterval)
        .Field("MaxInterval", &RandomInkFlood::MaxInterval)
        .Field("FloodPrefab", &RandomInkFlood::FloodPrefab);
}

}  // namespace TuschWerk
