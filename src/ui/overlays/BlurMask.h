#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "services/Marlo.h"
namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace Marlo::UI {

/// A backdrop that blurs the UI behind it. Each has its own copy of the material, and is active only while it blurs.
class BlurMask : public Component {
public:
    void Init();
    /// With no time, or when there is nothing to change, it calls back at once. A curve without keys is linear.
    void OnBlur(bool isBlur, float time, float delay = 0, const AnimationCurve& ease = {}, Action fnCompleted = {});
    void OnMaskComplete(bool isShow, const Action& fnCompleted);

    static void Reflect(TypeBuilder<BlurMask>& type);

protected:
    void OnCreate() override { Init(); }

private:
    void SetSize(float size);

    Ref<Image> m_mask;
    float m_blurSize = 3;
    std::string m_blurProp = "_Size";
    std::shared_ptr<Material> m_materialCloned;
    float m_fullAlpha = 0;  ///< The image's own colour comes and goes with the blur.
};

}  // namespace Marlo::UI
