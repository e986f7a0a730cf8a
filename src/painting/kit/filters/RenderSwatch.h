#pragma once

#include <deque>
#include <memory>

#include "painting/kit/Brush.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace TuschWerk {

/// Queues ready points for the canvas, and temporary ones for this frame's preview.
class RenderSwatchCB : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;

protected:
    virtual std::shared_ptr<Material> MaterialOf(const Point& point, const BrushContext& context) const;
};

/// The same, always with each point's own material.
class RenderSwatchWithPointMaterial : public RenderSwatchCB {
    std::shared_ptr<Material> MaterialOf(const Point& point, const BrushContext&) const override {
        return point.Material;
    }
};

/// The same with materials of its own: one for plain pages, and one for pages with a region map.
class RenderSwatch : public RenderSwatchCB {
public:
    std::shared_ptr<Material> NormalMaterial;
    std::shared_ptr<Material> RegionMaterial;

    static void Reflect(TypeBuilder<RenderSwatch>& type);

private:
    std::shared_ptr<Material> MaterialOf(const Point& point, const BrushContext& context) const override;
};

/// The last few copies of brush materials, one for each line configuration, material and region map.
class MaterialCache {
public:
    static constexpr std::size_t materialCacheSize = 5;

    static std::shared_ptr<Material> GetMaterial(const BrushContext& context, const std::shared_ptr<Material>& normal,
                                                 const std::shared_ptr<Material>& region);

private:
    struct Entry {
        Ref<const LineConfig> Line;
        std::shared_ptr<Material> Source;
        std::shared_ptr<Texture> Map;
        std::shared_ptr<Material> Copy;
    };

    std::shared_ptr<Material> CopyFor(const LineConfig& line, const std::shared_ptr<Material>& source,
                                      const std::shared_ptr<Texture>& map);

    std::deque<Entry> m_entries;
};

}  // namespace TuschWerk
