#pragma once

#include <span>

#include "engine/render/ParticleShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// What happens to a particle system's object once it has stopped and its last particle is gone.
enum class ParticleStopAction { None, Deactivate, Destroy };
REFLECT_ENUM(ParticleStopAction, None, Deactivate, Destroy)

struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    Color Tint;
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float Age = 0;
    float Lifetime = 0;
};

/// Emits and moves particles, which a ParticleRenderer on the same object draws.
///
/// Lengths are in the object's own units, times in seconds and angles in degrees. A Vec2 marked as
/// a range gives each particle a random value between its two numbers. Play, Stop and Clear also
/// reach the active systems below this one.
class ParticleSystem : public Component {
public:
    bool PlayOnEnable = true;
    bool Loop = false;
    bool Prewarm = false;  ///< A loop starts as if it had been running.
    float StartDelay = 0;
    float Duration = 1;
    float Rate = 10;  ///< Particles a second.
    int Burst = 0;    ///< Particles at once, at the start of each round.
    int MaxParticles = 1000;
    ParticleShape Shape;
    bool WorldSpace = false;  ///< Particles stay behind when the object moves.

    Vec2 Lifetime{1};   ///< A range.
    Vec2 Speed{1};      ///< A range.
    Vec2 StartSize{1};  ///< A range.
    Vec2 Rotation{0};   ///< A range.
    Vec2 Spin{0};       ///< A range, in degrees a second.
    Color StartColor = Color::White();
    Vec3 Gravity{0};
    float Drag = 0;        ///< How fast particles slow down, per second.
    float EndScale = 1;    ///< The size at the end of life, over that at the start.
    float FadeIn = 0;      ///< The share of life over which alpha rises.
    float FadeOut = 0.5f;  ///< The share of life over which it falls.

    ParticleStopAction StopAction = ParticleStopAction::None;
    /// Raised once emission has ended and the last particle is gone; not by deactivation.
    ContentEvent<> OnStopped;

    /// Starts emitting, unless it is already. On an inactive object it starts with the activation.
    void Play();
    /// Ends emission. The particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Adds particles now.
    void Emit(int count);

    /// From Play until OnStopped.
    bool IsPlaying() const { return m_isPlaying; }
    bool IsEmitting() const { return m_isEmitting; }
    std::span<const Particle> Particles() const { return m_particles; }
    /// What the particles' positions and sizes are measured in.
    Mat4 ParticlesToWorld() const;

    /// The engine calls this each frame.
    void Simulate(float seconds);

    static void Reflect(TypeBuilder<ParticleSystem>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Finish();
    std::vector<ParticleSystem*> WithDescendants();
    /// The scale and rotation that new particles get from the object.
    Mat4 EmitterToParticles() const;

    std::vector<Particle> m_particles;
    bool m_isPlaying = false;
    bool m_isEmitting = false;
    bool m_isBurstDue = false;
    float m_time = 0;  ///< Into the round; negative during the start delay.
    float m_owed = 0;  ///< The fraction of a particle that the rate has left over.
};

}  // namespace Engine
