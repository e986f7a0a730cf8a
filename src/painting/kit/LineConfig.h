#pragma once

#include <memory>

#include "painting/kit/PointColor.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace TuschWerk {

class Brush;

/// The brush and the colour that lines are drawn with.
class LineConfig : public Component {
public:
    std::shared_ptr<TuschWerk::Brush> Brush;
    PointColor Color;
    float Spacing = 1;
    float Scale = 1;  ///< From the start on, the authored scale times the object's own in the world.
    std::shared_ptr<Engine::Texture> Texture;
    std::shared_ptr<Engine::Texture> SubTexture;

    static void Reflect(TypeBuilder<LineConfig>& type);

protected:
    void OnStart() override;

private:
    float m_scale = 1;
};

}  // namespace TuschWerk
