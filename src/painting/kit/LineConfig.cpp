/*
 * Checks a line's brush and works out its scale when the component starts, and exposes its
 * settings to reflection.
 */
#include "painting/kit/LineConfig.h"

#include "engine/render/Texture.h"
#include "painting/kit/Brush.h"

namespace TuschWerk {

REGISTER_TYPE(LineConfig, Component);

void LineConfig::OnStart() {
    if (!Brush) {
        Log::Error("you must provide default Brush tool here ");
    }
    // An `m_scale` of 2 on an object with a world height scale of 0.5 gives 1. Later changes to
    // the transform are not followed.
    Scale = m_scale * GetTransform().WorldScale().y;
}

void LineConfig::Reflect(TypeBuilder<LineConfig>& type) {
    // The colour is a property, so that setting it goes through PointColor and renews its HSV
    // parts too.
    type.Field("Brush", &LineConfig::Brush)
        .Property(
            "Color", [](const LineConfig& line) { return line.Color.GetColor(); },
            [](LineConfig& line, Engine::Color color) { line.Color = color; })
        .Field("Spacing", &LineConfig::Spacing)
        .Field("m_scale", &LineConfig::m_scale)
        .Field("Texture", &LineConfig::Texture)
        .Field("SubTexture", &LineConfig::SubTexture);
}

}  // namespace TuschWerk
