#pragma once

#include <vector>

#include "game/SpriteFades.h"
#include "game/world/memory/MemoryTimeParam.h"

namespace Marlo::Panoramics {

/// One effect of a memory.
class MemoryPlayable : public Component {
public:
    /// `clipInfo` may be none.
    virtual Tween Play(const MemoryClip* clipInfo) = 0;
};

/// Whatever content binds to it.
class MemoryCommonPlayable : public MemoryPlayable {
public:
    ContentEvent<> OnPlay;

    Tween Play(const MemoryClip* clipInfo) override;

    static void Reflect(TypeBuilder<MemoryCommonPlayable>& type);
};

/// Fades the sprites of some objects in, and those of others out.
class MemoryCrossFadePlayable : public MemoryPlayable {
public:
    Tween Play(const MemoryClip* clipInfo) override;

    static void Reflect(TypeBuilder<MemoryCrossFadePlayable>& type);

private:
    float m_fadeTime = 1;
    std::vector<Ref<SceneObject>> m_fadeIn;
    std::vector<Ref<SceneObject>> m_fadeOut;
};

/// Shows its animated sprites for a while. It keeps the times of the last `FadeMemoryClip` that it was given.
class MemoryLoopAnimation : public MemoryPlayable {
public:
    Tween Play(const MemoryClip* clipInfo) override;

    static void Reflect(TypeBuilder<MemoryLoopAnimation>& type);

protected:
    void OnCreate() override;

private:
    Ref<Animator> m_animator;
    SpriteFades::Sprites m_renderers;
    float m_fadeIn = 1;
    float m_stay = 4;
    float m_fadeOut = 2;
};

/// Plays a copy of its particles in front of the camera.
class MemoryCameraFX : public MemoryPlayable {
public:
    Tween Play(const MemoryClip* clipInfo) override;
    void PlayFX() { Play(nullptr); }

    static void Reflect(TypeBuilder<MemoryCameraFX>& type);

private:
    void PlayCopy() const;

    ContentEvent<> m_onParticlePlayed;
};

}  // namespace Marlo::Panoramics
