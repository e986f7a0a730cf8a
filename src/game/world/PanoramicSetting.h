#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "services/audio/PanoramicAmbient.h"
#include "services/settings/ChapterSetting.h"

namespace Marlo::Panoramics {

enum class PanoramicType { Common = 0, Dreamland = 1, Memory = 2, StreetDLC = 3, Unknown = 99 };
REFLECT_ENUM(PanoramicType, Common, Dreamland, Memory, StreetDLC, Unknown)

enum class PanoramicState { LightTurnOn, LightTurnOff, Rainy, Shiny };
REFLECT_ENUM(PanoramicState, LightTurnOn, LightTurnOff, Rainy, Shiny)

enum class TransitionMaskColor { Black, White };
REFLECT_ENUM(TransitionMaskColor, Black, White)

/// One place that the player can stand in.
struct PanoramicInfo {
    PanoramicType Type = PanoramicType::Common;
    std::string Key;  ///< Must equal the scene's name.
    SceneField Scene;
    bool IsShowUI = true;  ///< Whether the notebook is at hand.
    std::vector<PanoramicAmbient> Ambience;
    std::vector<std::string> MusicEventKeys;

    static void Reflect(TypeBuilder<PanoramicInfo>& type);
};

/// A change of scene behind the mask, in seconds.
struct TransitionCommon {
    TransitionMaskColor MaskColor = TransitionMaskColor::Black;
    float FadeIn = 1;
    float FadeOut = 1;
    float Waiting = 0;  ///< Before the mask fades out.
    float DelayFadeIn = 1;

    static void Reflect(TypeBuilder<TransitionCommon>& type);
};

/// One way through a dreamland's mask and blur, in seconds.
struct TransitionUnit {
    float BlurFadeIn = 1;
    float BlurFadeOut = 1;
    float MaskFadeIn = 1;
    float MaskFadeOut = 1;
    float Waiting = 0;

    static void Reflect(TypeBuilder<TransitionUnit>& type);
};

struct TransitionDreamland {
    TransitionMaskColor MaskColor = TransitionMaskColor::Black;
    TransitionUnit Enter;
    TransitionUnit Exit;

    static void Reflect(TypeBuilder<TransitionDreamland>& type);
};

/// A change of scene without a mask, timed to happen behind a cinema or a puzzle.
struct BackgroundLoadParameter {
    std::string Key;
    std::string Scene;
    float StartToLoad_Delay = 0;
    float SwitchScene_Delay = 0;

    static void Reflect(TypeBuilder<BackgroundLoadParameter>& type);
};

class PanoramicSetting : public Asset {
public:
    Ease CurveBlur = Ease::Linear;
    Ease CurveMask = Ease::Linear;
    TransitionCommon Common;
    TransitionCommon Memory;
    TransitionDreamland Dreamland;
    TransitionCommon StreetDLC;
    std::vector<PanoramicInfo> Infos;
    std::vector<BackgroundLoadParameter> BackgroundLoadParams;

    const PanoramicInfo* GetInfo(const std::string& key) const;
    const BackgroundLoadParameter* GetBackgroundLoadParameter(const std::string& key) const;

    static void Reflect(TypeBuilder<PanoramicSetting>& type);
};

}  // namespace Marlo::Panoramics
