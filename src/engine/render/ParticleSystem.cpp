/*
 * Emits particles, moves them and ends the effect when nothing is left of it. Enabled systems
 * register with a driver, which calls Simulate on each in the particle phase. Begin starts
 * emission, Simulate then moves the particles and runs the emitter, and Finish follows once
 * emission, particles and playing descendants are all done. Two flags carry the state:
 * m_isEmitting while new particles are due, and m_isPlaying until the whole effect is over.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float PREWARM_STEP = 0.1f;

/// Steps the enabled particle systems.
class ParticleDriver : public System {
public:
    std::vector<Ref<ParticleSystem>> Systems;

    void OnPhase(Phase phase) override {
        if (phase != Phase::Particles) {
            return;
        }
        m_stepped = Systems;  // A system that stops may enable and disable others.
        for (const Ref<ParticleSystem>& system : m_stepped) {
            // The copy may name systems that were destroyed or disabled earlier in this same loop.
            if (system && system->IsActiveAndEnabled()) {
                RunLogged(system, [&] { system->Simulate(Time::Delta()); });
            }
        }
    }

private:
    std::vector<Ref<ParticleSystem>> m_stepped;
};

float Pick(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

REGISTER_TYPE(ParticleSystem, Component);

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("playOnEnable", &ParticleSystem::PlayOnEnable)
        .Field("loop", &ParticleSystem::Loop)
        .Field("prewarm", &ParticleSystem::Prewarm)
        .Field("startDelay", &ParticleSystem::StartDelay)
        .Field("duration", &ParticleSystem::Duration)
        .Field("rate", &ParticleSystem::Rate)
        .Field("burst", &ParticleSystem::Burst)
        .Field("maxParticles", &ParticleSystem::MaxParticles)
        .Field("shape", &ParticleSystem::Shape)
        .Field("worldSpace", &ParticleSystem::WorldSpace)
        .Field("lifetime", &ParticleSystem::Lifetime)
        .Field("speed", &ParticleSystem::Speed)
        .Field("startSize", &ParticleSystem::StartSize)
        .Field("rotation", &ParticleSystem::Rotation)
        .Field("spin", &ParticleSystem::Spin)
        .Field("startColor", &ParticleSystem::StartColor)
        .Field("gravity", &ParticleSystem::Gravity)
        .Field("drag", &ParticleSystem::Drag)
        .Field("endScale", &ParticleSystem::EndScale)
        .Field("fadeIn", &ParticleSystem::FadeIn)
        .Field("fadeOut", &ParticleSystem::FadeOut)
        .Field("stopAction", &ParticleSystem::StopAction)
        .Field("onStopped", &ParticleSystem::OnStopped)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : WithDescendants()) {
        system->Begin();
    }
}

// Ends emission only. Living particles play out, and Simulate finishes the effect after the last
// one.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : WithDescendants()) {
        system->m_isEmitting = false;
    }
}

// Emission goes on if it was running; otherwise the next Simulate may find the effect over.
void ParticleSystem::Clear() {
    for (ParticleSystem* system : WithDescendants()) {
        system->m_particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // With 95 of at most 100 particles alive, a request for 10 yields 5, and the other 5 are
    // dropped. A full system gives zero or less, which skips the loop.
    count = std::min(count, MaxParticles - static_cast<int>(m_particles.size()));
    const Mat4 toParticles = EmitterToParticles();
    const float scale = glm::length(Vec3(toParticles[0]));
    for (int index = 0; index < count; ++index) {
        const auto birth = Shape.Sample();
        // The texture has no pixel to offer, so further tries would fail as well.
        if (!birth) {
            return;
        }
        // The fourth component is 1 for the position, which takes in the emitter's place, and 0
        // for the velocity, which is only turned and scaled.
        m_particles.push_back({
            .Position = toParticles * Vec4(birth->Position, 1),
            .Velocity = toParticles * Vec4(birth->Direction * Pick(Speed), 0),
            .Tint = StartColor * birth->Tint,
            .Size = Pick(StartSize) * scale,
            .Rotation = Pick(Rotation),
            .Spin = Pick(Spin),
            .Lifetime = Pick(Lifetime),
        });
        // Lets particles emitted without Play move and age. When they are gone, the effect
        // finishes like any other.
        m_isPlaying = true;
    }
}

// Together with EmitterToParticles this always makes up the full emitter-to-world transform: one
// of the two is the identity, depending on WorldSpace. Changing only one would apply the transform
// twice or not at all.
Mat4 ParticleSystem::ParticlesToWorld() const { return WorldSpace ? Mat4(1) : GetTransform().LocalToWorld(); }

void ParticleSystem::Simulate(float seconds) {
    if (!m_isPlaying) {
        return;
    }
    // Moving comes first, so particles born in this step start at age zero in their birth place.
    MoveParticles(seconds);
    if (m_isEmitting) {
        RunEmitter(seconds);
    }
    if (m_isEmitting || !m_particles.empty()) {
        return;
    }
    // An effect is over only when its parts are, or stopping would cut them short.
    const auto isBusy = [this](const ParticleSystem* part) {
        // Disabled parts are not stepped and could never finish, so they don't count. While
        // another part is busy, this system keeps playing and asks again at each step.
        return part->IsEnabled() && part->m_isPlaying && part != this;
    };
    if (std::ranges::none_of(WithDescendants(), isBusy)) {
        Finish();
    }
}

void ParticleSystem::OnEnable() {
    Runtime::Service<ParticleDriver>().Systems.emplace_back(this);
    // Starts this system alone; each descendant follows its own PlayOnEnable.
    if (PlayOnEnable) {
        Begin();
    }
}

// Drops everything at once, without the stop action or OnStopped.
void ParticleSystem::OnDisable() {
    std::erase(Runtime::Service<ParticleDriver>().Systems, this);
    m_particles.clear();
    m_isPlaying = false;
    m_isEmitting = false;
}

void ParticleSystem::Begin() {
    // Tests emission rather than playing, so a stopped system can restart while its old particles
    // are still fading.
    if (m_isEmitting) {
        return;
    }
    m_isPlaying = true;
    m_isEmitting = true;
    m_isBurstDue = true;
    // Time below zero is the delay still to wait.
    m_time = -StartDelay;
    m_owed = 0;
    // Runs for the longest lifetime, about 20 steps for 2 seconds. Only loops are warmed, and as
    // they keep emitting, Finish can't be reached from in here.
    for (float warmed = 0; Loop && Prewarm && warmed < Lifetime.y; warmed += PREWARM_STEP) {
        Simulate(PREWARM_STEP);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // Gravity is given in the emitter's axes, so in world space it turns and scales with the
    // emitter.
    const Vec3 pull = Vec3(EmitterToParticles() * Vec4(Gravity, 0)) * seconds;
    // The exponential makes the slowdown independent of the step: two steps of 0.05 brake as much
    // as one of 0.1. A drag of 1 leaves about 37% of the speed after a second.
    const float slowdown = std::exp(-Drag * seconds);
    for (Particle& particle : m_particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + pull) * slowdown;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // Clamped so that the delay earns no particles: going from -0.05 to 0.05 counts as 0.05
    // seconds.
    const float before = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time < 0) {
        return;
    }
    // Fractions carry over: at a rate of 30, 0.05 seconds owe 1.5, so one particle is emitted and
    // 0.5 kept. Without a loop, time past the duration earns nothing, so a duration of 0 emits
    // just the burst.
    m_owed += Rate * ((Loop ? m_time : std::min(m_time, Duration)) - before);
    const int steady = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(steady);
    Emit(steady + (std::exchange(m_isBurstDue, false) ? Burst : 0));

    if (m_time >= Duration) {
        m_isEmitting = Loop;
        m_isBurstDue = Loop;
        // A loop keeps its overshoot, already paid for above: with a duration of 1, 1.05 becomes
        // 0.05. The test avoids a remainder by zero, which would be NaN.
        m_time = Duration > 0 ? std::fmod(m_time, Duration) : 0;
    }
}

void ParticleSystem::Finish() {
    // Cleared before the action and the listeners, so a listener that plays the system again isn't
    // undone here.
    m_isPlaying = false;
    if (StopAction == ParticleStopAction::Deactivate) {
        Owner().SetActive(false);
    } else if (StopAction == ParticleStopAction::Destroy) {
        Owner().Destroy();
    }
    OnStopped.Invoke();
}

std::vector<ParticleSystem*> ParticleSystem::WithDescendants() {
    auto systems = GetComponentsInChildren<ParticleSystem>();
    // Adds the system itself only if the search left it out, so callers handle it exactly once.
    if (std::ranges::find(systems, this) == systems.end()) {
        systems.push_back(this);
    }
    return systems;
}

Mat4 ParticleSystem::EmitterToParticles() const { return WorldSpace ? GetTransform().LocalToWorld() : Mat4(1); }

}  // namespace Engine
