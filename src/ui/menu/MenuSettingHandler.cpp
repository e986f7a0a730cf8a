/*
 * Runs the settings page: volumes, motion control, texts and test sounds. Init copies the stored
 * volumes to the audio manager and the sliders; from then on a slider changes the audio manager at
 * once, but the stored data only when SaveSettings is called. A motion change also takes effect at
 * once, while its report waits behind a dirty flag for SendDirtyAnalytics. Init has to come first,
 * because the volume and test methods use the manager it fetches.
 */
#include "ui/menu/MenuSettingHandler.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "platform/analytics/MarloAnalyticsConstants.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "services/GameLinks.h"
#include "services/audio/PraxAudioManager.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/save/DeviceCacher.h"
#include "services/save/SaveRecords.h"
#include "ui/menu/MenuPageItem.h"
#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

void MenuSettingAnalyticData::Reflect(TypeBuilder<MenuSettingAnalyticData>& type) {
    type.Field("Type", &MenuSettingAnalyticData::Type).Field("Enabled", &MenuSettingAnalyticData::Enabled);
}

std::string MenuSettingAnalyticData::GetDataJson() const { return ToJson(*this).Dump(); }

REGISTER_TYPE(MenuSettingHandler, MenuPageTweener);

void MenuSettingHandler::Reflect(TypeBuilder<MenuSettingHandler>& type) {
    type.Field("m_colorOn", &MenuSettingHandler::m_colorOn)
        .Field("m_colorOff", &MenuSettingHandler::m_colorOff)
        .Field("m_sliderPosY_Mobile", &MenuSettingHandler::m_sliderPosY_Mobile)
        .Field("m_sliderPosY_PC", &MenuSettingHandler::m_sliderPosY_PC)
        .Field("m_sizeFitter", &MenuSettingHandler::m_sizeFitter)
        .Field("m_layoutGroup", &MenuSettingHandler::m_layoutGroup)
        .Field("m_txtLanguage", &MenuSettingHandler::m_txtLanguage)
        .Field("m_sliderMusic", &MenuSettingHandler::m_sliderMusic)
        .Field("m_sliderSound", &MenuSettingHandler::m_sliderSound)
        .Field("m_sliderVoice", &MenuSettingHandler::m_sliderVoice)
        .Field("m_sliderAmbience", &MenuSettingHandler::m_sliderAmbience)
        .Field("m_sliderGroup", &MenuSettingHandler::m_sliderGroup)
        .Field("m_objMotionControl", &MenuSettingHandler::m_objMotionControl)
        .Field("m_txtMotionControl", &MenuSettingHandler::m_txtMotionControl)
        .Field("m_objDisplay", &MenuSettingHandler::m_objDisplay)
        .Field("m_txtDisplay", &MenuSettingHandler::m_txtDisplay)
        .Field("m_objVedioFormat", &MenuSettingHandler::m_objVedioFormat)
        .Field("m_txtVedioFormat", &MenuSettingHandler::m_txtVedioFormat)
        .Field("m_keyOn", &MenuSettingHandler::m_keyOn)
        .Field("m_keyOff", &MenuSettingHandler::m_keyOff)
        .Field("m_keyLanguage", &MenuSettingHandler::m_keyLanguage)
        .Field("m_keyMotionControl", &MenuSettingHandler::m_keyMotionControl)
        .Field("m_keyDisplay", &MenuSettingHandler::m_keyDisplay)
        .Field("m_keyFullScreen", &MenuSettingHandler::m_keyFullScreen)
        .Field("m_keyWindow", &MenuSettingHandler::m_keyWindow)
        .Field("m_keyVedioFormat", &MenuSettingHandler::m_keyVedioFormat)
        .Field("m_keyVedioFormat_H264", &MenuSettingHandler::m_keyVedioFormat_H264)
        .Field("m_keyVedioFormat_VP8", &MenuSettingHandler::m_keyVedioFormat_VP8)
        .Field("FadePlayMusic", &MenuSettingHandler::FadePlayMusic)
        .Field("DelayPlaySound", &MenuSettingHandler::DelayPlaySound)
        .Field("DelayPlayVoice", &MenuSettingHandler::DelayPlayVoice)
        .Field("TestMusic", &MenuSettingHandler::TestMusic)
        .Field("TestSound", &MenuSettingHandler::TestSound)
        .Field("TestVoice", &MenuSettingHandler::TestVoice)
        .Field("TestAmbience", &MenuSettingHandler::TestAmbience)
        .Operation("OnValueChangedMusic", &MenuSettingHandler::OnValueChangedMusic)
        .Operation("OnValueChangedSound", &MenuSettingHandler::OnValueChangedSound)
        .Operation("OnValueChangedVoice", &MenuSettingHandler::OnValueChangedVoice)
        .Operation("OnValueChangedAmbience", &MenuSettingHandler::OnValueChangedAmbience)
        .Operation("ChangeMotionControl", &MenuSettingHandler::ChangeMotionControl)
        .Operation("PlayTestMusicStart", &MenuSettingHandler::PlayTestMusicStart)
        .Operation("PlayTestMusicStop", &MenuSettingHandler::PlayTestMusicStop)
        .Operation("PlayTestSound", &MenuSettingHandler::PlayTestSound)
        .Operation("PlayTestVoice", &MenuSettingHandler::PlayTestVoice)
        .Operation("PlayTestAmbienceStart", &MenuSettingHandler::PlayTestAmbienceStart)
        .Operation("PlayTestAmbienceStop", &MenuSettingHandler::PlayTestAmbienceStop);
}

void MenuSettingHandler::Init() {
    // Comes first to collect the sliding items, as overriding Init replaces the base version that
    // InitOnce would otherwise reach.
    MenuPageTweener::Init();
    m_manager = PraxAudioManager::I();
    // The two sets of rows exclude each other: motion control shows off PC, display and video
    // format on PC.
    m_objMotionControl->SetActive(!m_isPCVersion);
    m_objDisplay->SetActive(m_isPCVersion);
    m_objVedioFormat->SetActive(m_isPCVersion);
    // The base Init has set up only the tween items. This loop reaches the plain buttons as well,
    // which give no press feedback until they have their parameters.
    for (MenuPageItemBase* button : GetComponentsInChildren<MenuPageItemBase>()) {
        button->Init(m_param);
    }
    // Lets code outside this page have its texts rebuilt, for which it needs no pointer to the
    // page.
    GameLinks::Get().UpdateMenuTexts = {this, &MenuSettingHandler::UpdateAllText};
    UpdateAllText();
    LoadVolume();
    // Runs after the rows are chosen and the texts are set, so the layout is worked out from their
    // final content.
    RefrashSizeFitter();

    Vec3 position = m_sliderGroup->LocalPosition();
    // Only the height depends on the platform; x and z keep the values they had.
    position.y = m_isPCVersion ? m_sliderPosY_PC : m_sliderPosY_Mobile;
    m_sliderGroup->SetLocalPosition(position);
}

// Covers the texts that are put together in code from several messages and so have to be rebuilt
// when the language changes.
void MenuSettingHandler::UpdateAllText() {
    UpdateLanguageText();
    UpdateMotionControlText();
}

void MenuSettingHandler::LoadVolume() {
    const DeviceData data = DeviceCacher::DeviceData();
    m_manager->SetMusicVolume(data.MusicVolume);
    m_manager->SetSoundVolume(data.SoundVolume);
    m_manager->SetVoiceVolume(data.VoiceVolume);
    m_manager->SetAmbienceVolume(data.AmbienceVolume);
    // Set without notifying, because the manager already has these volumes and the change handlers
    // would only set them again.
    m_sliderMusic->SetValueWithoutNotify(data.MusicVolume);
    m_sliderSound->SetValueWithoutNotify(data.SoundVolume);
    m_sliderVoice->SetValueWithoutNotify(data.VoiceVolume);
    m_sliderAmbience->SetValueWithoutNotify(data.AmbienceVolume);
}

void MenuSettingHandler::SaveSettings() const {
    // Starts from the stored record, so the fields that this page does not edit survive the save.
    DeviceData data = DeviceCacher::DeviceData();
    data.MusicVolume = GetRound2Value(m_sliderMusic->Value());
    data.SoundVolume = GetRound2Value(m_sliderSound->Value());
    data.VoiceVolume = GetRound2Value(m_sliderVoice->Value());
    data.AmbienceVolume = GetRound2Value(m_sliderAmbience->Value());
    DeviceCacher::SaveDeviceData(data);
}

void MenuSettingHandler::SendDirtyAnalytics() {
    // Reads and clears the flag in one step, so several switches give one report, with the state
    // they ended in. A second call without a new change sends nothing.
    if (std::exchange(m_isMotionDirty, false)) {
        SendAnalytic(MenuSettingType::Motion, InputManager::I()->IsMotionEnabled());
    }
}

// Switches the layout's object off and on to make it arrange its content anew. The object ends up
// active even if it was not before.
void MenuSettingHandler::RefrashSizeFitter() {
    m_layoutGroup->Owner().SetActive(false);
    m_layoutGroup->Owner().SetActive(true);
}

// Rounded in the same way as in SaveSettings, so the volume heard while dragging is the one that
// will be stored. The three handlers below do the same for their channels.
void MenuSettingHandler::OnValueChangedMusic(float value) { m_manager->SetMusicVolume(GetRound2Value(value)); }

void MenuSettingHandler::OnValueChangedSound(float value) { m_manager->SetSoundVolume(GetRound2Value(value)); }

void MenuSettingHandler::OnValueChangedVoice(float value) { m_manager->SetVoiceVolume(GetRound2Value(value)); }

void MenuSettingHandler::OnValueChangedAmbience(float value) { m_manager->SetAmbienceVolume(GetRound2Value(value)); }

void MenuSettingHandler::ChangeMotionControl() {
    InputManager::I()->SetMotionControl(!InputManager::I()->IsMotionEnabled());
    // Comes after the switch, since the text reads the state back from the input manager.
    UpdateMotionControlText();
    // Set on each switch, so turning motion off and on again still counts as a change.
    m_isMotionDirty = true;
}

void MenuSettingHandler::PlayTestMusicStart() {
    if (!TestMusic.empty()) {
        m_manager->PlayMusicLoop(TestMusic, FadePlayMusic, 1);
    }
}

void MenuSettingHandler::PlayTestMusicStop() {
    // The same test as at the start: if no test music is set, none was started here, and stopping
    // would cut off other music.
    if (!TestMusic.empty()) {
        m_manager->StopMusic();
    }
}

void MenuSettingHandler::PlayTestSound() {
    if (!TestSound.empty()) {
        // The name is read when the delay ends, not when the call is made.
        CallAfter(DelayPlaySound, [this] { m_manager->PlaySoundOneShotMono(TestSound); });
    }
}

void MenuSettingHandler::PlayTestVoice() {
    if (!TestVoice.empty()) {
        CallAfter(DelayPlayVoice, [this] { m_manager->PlayVoice(TestVoice); });
    }
}

void MenuSettingHandler::PlayTestAmbienceStart() {
    // The handle marks a test that is still playing, so a repeated start does not lay a second
    // ambience over the first.
    if (!TestAmbience.empty() && !m_testAmbience) {
        m_testAmbience = m_manager->PlayAmbience(TestAmbience, 1, FadePlayMusic);
    }
}

void MenuSettingHandler::PlayTestAmbienceStop() {
    if (m_testAmbience) {
        m_manager->StopAmbience(m_testAmbience.Get(), 1);
        // Cleared so that the next start is let through; otherwise the test could be heard only
        // once.
        m_testAmbience = nullptr;
    }
}

// Rounds to two decimals, so 0.4567 gives 0.46. In the default rounding mode a tie goes to the
// even neighbour: 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 gives 0.38.
float MenuSettingHandler::GetRound2Value(float value) {
    return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

std::string MenuSettingHandler::GetMessage(const std::string& key) { return LanguageManager::I().GetMessage(key); }

void MenuSettingHandler::SendAnalytic(MenuSettingType type, bool isEnabled) {
    MenuSettingAnalyticData data;
    data.Type = type;
    data.Enabled = isEnabled;
    MarloAnalyticsManager::Send(MarloAnalyticsConstants::SETTING_ACTION, SettingActionConst::SettingPage, data);
}

// One flag picks both the colour and the word, so they cannot disagree. It stands for off: true
// gives m_colorOff with m_keyOff.
std::string MenuSettingHandler::GetState(bool isMute) const {
    return fmt::format("<color={}>{}</color>", isMute ? m_colorOff : m_colorOn,
                       GetMessage(isMute ? m_keyOff : m_keyOn));
}

void MenuSettingHandler::UpdateLanguageText() {
    // A label of "Language" and a display name of "English" give "Language : English".
    m_txtLanguage->SetText(fmt::format("{} : {}", GetMessage(m_keyLanguage), LanguageManager::I().DisplayName()));
}

void MenuSettingHandler::UpdateMotionControlText() {
    if (m_txtMotionControl) {
        // Negated because GetState asks whether the setting is off.
        const std::string state = GetState(!InputManager::I()->IsMotionEnabled());
        m_txtMotionControl->SetText(fmt::format("{} : {}", GetMessage(m_keyMotionControl), state));
    }
}

}  // namespace Marlo::UI
