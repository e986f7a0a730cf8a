/*
 * Decides whether the running version may be played, by comparing it with two version numbers from
 * the remote configuration. FetchConfigs settles the verdict at once when the device is offline;
 * otherwise it parks the caller's action in FetchConfigsEvent and starts the service, whose
 * FetchCompleted leads to OnFetchCompleted. That method rereads the values after a remote reply,
 * lets Verify set VerifyResult, and runs the parked action last, so that the action finds the
 * verdict in place.
 */
#include "platform/remote/RemoteConfig.h"

#include "engine/system/Device.h"
#include "platform/PlatformSetting.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Common {

namespace {

BuildEnvironment Environment() { return SettingManager::I().Debugger().BuildSetting->Environment; }

// The range test holds only while Release is the lowest and China the highest enumerator of the
// environments.
bool IsKnown(BuildEnvironment environment) {
    return environment >= BuildEnvironment::Release && environment <= BuildEnvironment::China;
}

}  // namespace

REGISTER_TYPE(RemoteConfig, Component);

void RemoteConfig::OnCreate() {
    CustomUserID = PlatformSetting::I().RemoteConfigUserId;
    EnvironmentID = PlatformSetting::I().RemoteConfigEnvironmentId;
}

void RemoteConfig::FetchConfigs(bool isDaskelVersion, Action fetchConfigsEvent) {
    m_isDaskelVersion = isDaskelVersion;
    if (!Device::Current().IsOnline()) {
        const bool mayPlayOffline = IsKnown(Environment()) && Environment() != BuildEnvironment::Test;
        VerifyResult = mayPlayOffline ? VerifyResult::EnterGame : VerifyResult::NoNetwork;
        fetchConfigsEvent();
        return;
    }
    // An action still waiting from an earlier fetch is dropped here, so one completion serves the
    // latest caller only.
    FetchConfigsEvent.Clear();
    FetchConfigsEvent.Add(std::move(fetchConfigsEvent));

    RemoteConfigService& service = RemoteConfigService::Get();
    // The service is shared between fetches, so the handler is added only if it is not there yet.
    // A second entry would run OnFetchCompleted twice for one fetch.
    if (const Event<ConfigOrigin>::Handler handler{this, &RemoteConfig::OnFetchCompleted};
        !service.FetchCompleted.Contains(handler)) {
        service.FetchCompleted.Add(handler);
    }
    service.CustomUserID = CustomUserID;
    service.EnvironmentID = EnvironmentID;
    service.Fetch();
}

void RemoteConfig::OnFetchCompleted(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote:
            Log::Info("New settings loaded this session; update values accordingly.");
            ReadRemoteValues();
            break;
        case ConfigOrigin::Cached:
            Log::Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case ConfigOrigin::Default:
            Log::Info("No settings loaded this session; using default values.");
            break;
    }
    VerifyResult = Verify();
    // The event is emptied before its action runs. An action that calls FetchConfigs again
    // therefore fills a fresh event, which nothing clears behind its back.
    std::exchange(FetchConfigsEvent, {}).Invoke();
}

void RemoteConfig::ReadRemoteValues() {
    UrliOSGetSerialNumber = GetString("Common_iOS_URL_GetSerialNumber");
    m_preRegistration = PreRegistrationSetting{
        .ApiiOSRedeemCode = GetString("Common_iOS_API_RedeemCode"),
        .UrliOSGetSticker = GetString("Common_iOS_URL_GetSticker"),
        .ApiAndroidRedeemCode = GetString("Common_Android_API_RedeemCode"),
        .UrlAndroidGetSticker = GetString("Common_Android_URL_GetSticker"),
        .UrlDownloadVarsel = GetString("Common_URL_DownloadVarsel"),
    };
    std::string prefix = m_isDaskelVersion ? "Daskel_Android" : "Fennox_Android";
    StoreUrl = GetString(prefix + "_URL_Store");

    // The store link has been read by now with the publisher's prefix. Only the two version keys
    // change for Test and Demo, which share them between both publishers.
    if (Environment() == BuildEnvironment::Test || Environment() == BuildEnvironment::Demo) {
        prefix = "Common_" + EnumName(Environment());
    }
    CurrentVersion = GetString(prefix + "_CurrentVersion");
    AllowedVersion = GetString(prefix + "_AllowedVersion");
    m_currentVersion = BundleVersion(CurrentVersion);
    m_allowedVersion = BundleVersion(AllowedVersion);
}

VerifyResult RemoteConfig::Verify() const {
    const BuildEnvironment environment = Environment();
    if (!IsKnown(environment)) {
        return VerifyResult::Unknown;
    }
    if (environment == BuildEnvironment::Develop || environment == BuildEnvironment::China) {
        return VerifyResult::EnterGame;
    }
    // Without a version to compare with, a Test build is closed and the others that get this far
    // may play.
    if (m_currentVersion.IsEmpty()) {
        return environment == BuildEnvironment::Test ? VerifyResult::ExitGame : VerifyResult::EnterGame;
    }
    const BundleVersion own(Device::ApplicationVersion());
    if (m_currentVersion <= own) {
        return VerifyResult::EnterGame;
    }
    // With a current version of 1.5 and an allowed one of 1.2, an own version of 1.3 gets
    // ReminderUpdate and 1.1 gets ForcedUpdate; 1.5 has already returned EnterGame above.
    return m_allowedVersion <= own ? VerifyResult::ReminderUpdate : VerifyResult::ForcedUpdate;
}

}  // namespace Marlo::Common
