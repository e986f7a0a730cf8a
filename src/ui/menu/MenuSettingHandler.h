#pragma once

#include <string>

#include "engine/audio/Voice.h"
#include "platform/analytics/IAnalyticData.h"
#include "ui/menu/MenuPageTweener.h"

namespace Engine {
class ContentSizeFitter;
class Slider;
class Text;
}  // namespace Engine

namespace Marlo {
class PraxAudioTrack;
}  // namespace Marlo

namespace Marlo::Utilities {
class PraxAudioManager;
}  // namespace Marlo::Utilities

namespace Marlo::UI {

enum class MenuSettingType { Music, Sound, Ambience, Motion, Voice };
REFLECT_ENUM(MenuSettingType, Music, Sound, Ambience, Motion, Voice)

struct MenuSettingAnalyticData : IAnalyticData {
    MenuSettingType Type = MenuSettingType::Music;
    bool Enabled = false;

    std::string GetDataJson() const override;

    static void Reflect(TypeBuilder<MenuSettingAnalyticData>& type);
};

/// The settings page. The volumes act as their sliders move, and are saved when the page is left; the motion
/// switch is saved at once.
class MenuSettingHandler : public MenuPageTweener {
public:
    float FadePlayMusic = 0.5f;
    float DelayPlaySound = 0.1f;
    float DelayPlayVoice = 0.1f;
    // An empty key plays nothing.
    std::string TestMusic;
    std::string TestSound;
    std::string TestVoice = "Normal/Appreciation/2";
    std::string TestAmbience;

    void Init() override;
    void UpdateAllText();
    void LoadVolume();
    void SaveSettings() const;
    /// Reports the motion switch once, however often it was flipped.
    void SendDirtyAnalytics();
    /// Makes the language row measure its text again.
    void RefrashSizeFitter();

    // For the page's controls.
    void OnValueChangedMusic(float value);
    void OnValueChangedSound(float value);
    void OnValueChangedVoice(float value);
    void OnValueChangedAmbience(float value);
    void ChangeMotionControl();
    void PlayTestMusicStart();
    void PlayTestMusicStop();
    void PlayTestSound();
    void PlayTestVoice();
    /// Like the music's, the sea and wind play while their button is held.
    void PlayTestAmbienceStart();
    void PlayTestAmbienceStop();

    /// To two decimals, ties to even.
    static float GetRound2Value(float value);

    static void Reflect(TypeBuilder<MenuSettingHandler>& type);

private:
    static std::string GetMessage(const std::string& key);
    static void SendAnalytic(MenuSettingType type, bool isEnabled);
    std::string GetState(bool isMute) const;
    void UpdateLanguageText();
    void UpdateMotionControlText();

    std::string m_colorOn = "#33A100";
    std::string m_colorOff = "#991D3A";
    float m_sliderPosY_Mobile = -230;
    float m_sliderPosY_PC = -360;
    Ref<ContentSizeFitter> m_sizeFitter;
    Ref<Component> m_layoutGroup;
    Ref<Text> m_txtLanguage;
    Ref<Slider> m_sliderMusic;
    Ref<Slider> m_sliderSound;
    Ref<Slider> m_sliderVoice;
    Ref<Slider> m_sliderAmbience;
    Ref<Transform> m_sliderGroup;
    Ref<SceneObject> m_objMotionControl;
    Ref<Text> m_txtMotionControl;  ///< May be none.
    std::string m_keyOn;
    std::string m_keyOff;
    std::string m_keyLanguage;
    std::string m_keyMotionControl;

    // The rows of the desktop layout, which this edition hides.
    Ref<SceneObject> m_objDisplay;
    Ref<Text> m_txtDisplay;
    Ref<SceneObject> m_objVedioFormat;
    Ref<Text> m_txtVedioFormat;
    std::string m_keyDisplay;
    std::string m_keyFullScreen;
    std::string m_keyWindow;
    std::string m_keyVedioFormat;
    std::string m_keyVedioFormat_H264;
    std::string m_keyVedioFormat_VP8;

    Ref<PraxAudioManager> m_manager;
    bool m_isMotionDirty = false;
    Ref<PraxAudioTrack> m_testAmbience;  ///< While its button is held.
    bool m_isPCVersion = false;
};

}  // namespace Marlo::UI
