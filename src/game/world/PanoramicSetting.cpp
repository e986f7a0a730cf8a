/*
 * Describes the rooms, transition timings and background loads of one settings asset to the
 * reflection system, and finds entries in it by key. Each nested structure registers its own
 * fields, and the asset's `Reflect` ties them together. The lookups hand out pointers into the
 * asset's own lists, so the asset keeps ownership.
 */
#include "game/world/PanoramicSetting.h"

#include <algorithm>

namespace Marlo::Panoramics {

void PanoramicInfo::Reflect(TypeBuilder<PanoramicInfo>& type) {
    type.Field("Type", &PanoramicInfo::Type)
        .Field("Key", &PanoramicInfo::Key)
        .Field("Scene", &PanoramicInfo::Scene)
        .Field("IsShowUI", &PanoramicInfo::IsShowUI)
        .Field("Ambience", &PanoramicInfo::Ambience)
        .Field("MusicEventKeys", &PanoramicInfo::MusicEventKeys);
}

void TransitionCommon::Reflect(TypeBuilder<TransitionCommon>& type) {
    type.Field("MaskColor", &TransitionCommon::MaskColor)
        .Field("FadeIn", &TransitionCommon::FadeIn)
        .Field("FadeOut", &TransitionCommon::FadeOut)
        .Field("Waiting", &TransitionCommon::Waiting)
        .Field("DelayFadeIn", &TransitionCommon::DelayFadeIn);
}

void TransitionUnit::Reflect(TypeBuilder<TransitionUnit>& type) {
    type.Field("BlurFadeIn", &TransitionUnit::BlurFadeIn)
        .Field("BlurFadeOut", &TransitionUnit::BlurFadeOut)
        .Field("MaskFadeIn", &TransitionUnit::MaskFadeIn)
        .Field("MaskFadeOut", &TransitionUnit::MaskFadeOut)
        .Field("Waiting", &TransitionUnit::Waiting);
}

// Both directions share one mask colour, while `Enter` and `Exit` carry separate timings, so going
// in can be slower than coming out.
void TransitionDreamland::Reflect(TypeBuilder<TransitionDreamland>& type) {
    type.Field("MaskColor", &TransitionDreamland::MaskColor)
        .Field("Enter", &TransitionDreamland::Enter)
        .Field("Exit", &TransitionDreamland::Exit);
}

void BackgroundLoadParameter::Reflect(TypeBuilder<BackgroundLoadParameter>& type) {
    type.Field("Key", &BackgroundLoadParameter::Key)
        .Field("Scene", &BackgroundLoadParameter::Scene)
        .Field("StartToLoad_Delay", &BackgroundLoadParameter::StartToLoad_Delay)
        .Field("SwitchScene_Delay", &BackgroundLoadParameter::SwitchScene_Delay);
}

REGISTER_TYPE(PanoramicSetting, Asset);

// Searches from the front, so the first of two entries with the same key is the one found, and an
// unknown key gives null. The pointer refers to an element of `Infos` and is good only until that
// vector is changed or destroyed.
const PanoramicInfo* PanoramicSetting::GetInfo(const std::string& key) const {
    const auto found = std::ranges::find(Infos, key, &PanoramicInfo::Key);
    return found == Infos.end() ? nullptr : &*found;
}

const BackgroundLoadParameter* PanoramicSetting::GetBackgroundLoadParameter(const std::string& key) const {
    // Matches the entry's `Key`, not its `Scene`; as with `GetInfo`, the first match counts and
    // callers must expect null.
    const auto found = std::ranges::find(BackgroundLoadParams, key, &BackgroundLoadParameter::Key);
    return found == BackgroundLoadParams.end() ? nullptr : &*found;
}

void PanoramicSetting::Reflect(TypeBuilder<PanoramicSetting>& type) {
    type.Field("CurveBlur", &PanoramicSetting::CurveBlur)
        .Field("CurveMask", &PanoramicSetting::CurveMask)
        .Field("Common", &PanoramicSetting::Common)
        .Field("Memory", &PanoramicSetting::Memory)
        .Field("Dreamland", &PanoramicSetting::Dreamland)
        .Field("StreetDLC", &PanoramicSetting::StreetDLC)
        .Field("Infos", &PanoramicSetting::Infos)
        .Field("BackgroundLoadParams", &PanoramicSetting::BackgroundLoadParams);
}

}  // namespace Marlo::Panoramics
