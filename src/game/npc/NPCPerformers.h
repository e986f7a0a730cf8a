#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tweens.h"
#include "services/Marlo.h"

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace Marlo::NPCs {

/// A small show that an NPC puts on when it is tapped. What a subclass does not override throws.
class NPCPerformBase : public Component {
public:
    virtual void Play();
    virtual void Perform();
    /// The performance as a tween, to be put into a sequence.
    virtual Tween GetTween();
    virtual void OnAnimUpdate() {}

    static void Reflect(TypeBuilder<NPCPerformBase>& type);
};

enum class NPCPropertyType { Float, Vector3, Color };
REFLECT_ENUM(NPCPropertyType, Float, Vector3, Color)

/// Each member is named as its shader property.
enum class NPCPropertyName { _Manual_Shine_Volume, _Shine_Area, _OutlineColor, _OutlineAlpha, _OutlineGlow };
REFLECT_ENUM(NPCPropertyName, _Manual_Shine_Volume, _Shine_Area, _OutlineColor, _OutlineAlpha, _OutlineGlow)

/// One property of one renderer, from a start to an end.
struct AnimationData {
    NPCPropertyType Type = NPCPropertyType::Float;
    float m_startValue = 0;
    float m_endValue = 0;
    Vec3 m_startVector{0};
    Vec3 m_endVector{0};
    Color m_startColor;
    Color m_endColor;
    float m_duration = 1;
    AnimationCurve m_curve;
    Ref<Renderer> m_target;
    NPCPropertyName m_propertyName = NPCPropertyName::_Manual_Shine_Volume;
    std::shared_ptr<Material> m_material;  ///< Only for authoring tools.

    static void Reflect(TypeBuilder<AnimationData>& type);
};

/// A shine or a glow.
class NPCEffect : public NPCPerformBase {
public:
    void Perform() override { GetTween(); }
    Tween GetTween() override;

    static void Reflect(TypeBuilder<NPCEffect>& type);

private:
    static Tween PlayClip(const AnimationData& clip);

    std::vector<AnimationData> m_clips;
};

/// Fades its sprites in, lets their animator run for a while, and fades them out.
class NPCLoopAnim : public NPCPerformBase {
public:
    void Perform() override { GetTween(); }
    Tween GetTween() override;

protected:
    void OnCreate() override;

private:
    Ref<Animator> m_animator;
    std::vector<Ref<SpriteRenderer>> m_sprites;
};

struct ShakeParameter {
    float duration = 1;
    Vec3 strength{0};
    int vibito = 10;
    float randomness = 90;

    Shake ToShake() const { return {duration, strength, vibito, randomness}; }

    static void Reflect(TypeBuilder<ShakeParameter>& type);
};

/// Shakes its object. A tap during the shake does nothing.
class ShakeItem : public NPCPerformBase {
public:
    void Perform() override;
    Tween GetTween() override;

    static void Reflect(TypeBuilder<ShakeItem>& type);

private:
    ShakeParameter m_positionShake;
    ShakeParameter m_rotationShake;
    ShakeParameter m_scaleShake;
    Tween m_tween;
};

}  // namespace Marlo::NPCs
