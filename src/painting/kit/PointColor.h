#pragma once

#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

/// A colour that can be changed as RGB or as HSV. Every part lies in [0, 1].
class PointColor {
public:
    enum class Channel { Red, Green, Blue, Alpha, Hue, Saturation, Value };

    PointColor(Color color = Color::White()) { SetColor(color); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    float Get(Channel channel) const;
    void Set(Channel channel, float value);

private:
    Color m_color;
    Vec3 m_hsv{0};  ///< Kept apart, so that the hue survives a grey.
};

}  // namespace TuschWerk
