#pragma once

#include <cstdint>
#include <map>
#include <ranges>

#include "framework/singletons/MonoSingleton.h"
#include "services/audio/AmbientEnv.h"
#include "services/audio/PraxAudioTrack.h"

namespace Marlo::Utilities {

/// The background beds that play now.
class AmbientManager : public MonoSingleton<AmbientManager> {
public:
    static constexpr float DEFAULT_FADE_TIME = 1;

    /// Fades a bed in. One that plays already only gets a warning.
    void Join(const AmbientEnv& env);
    /// Fades a bed out over the time given here. One that does not play only gets a warning.
    void Leave(const AmbientEnv& env);
    /// Fades every bed out; 0 or less means the default time.
    void Clear(float fadeTime);
    /// Fades every bed out while this one fades in.
    void Change(const AmbientEnv& env);
    /// See `AmbientEnv::GetKey`.
    auto PlayingKeys() const { return std::views::keys(m_activeEnvs); }
    /// How many times every bed was faded out at once, by `Clear` or `Change`.
    std::uint64_t ClearCount() const { return m_clearCount; }

private:
    std::map<std::string, Ref<PraxAudioTrack>> m_activeEnvs;  ///< No track for a sound that is not in the table.
    std::uint64_t m_clearCount = 0;
};

}  // namespace Marlo::Utilities
