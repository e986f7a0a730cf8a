/*
 * Declares the start page, whose handlers run in the order OnInitState, OnLoginState,
 * OnLoginSuccess and HandleOauthResult when every step succeeds.
 */
#pragma once

#include "platform/sdk/payloads/PlatformRecords.h"
#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// The first page: it starts the SDK, signs in, sends the reports and leads to the other pages.
class TestMain : public TestPage {
protected:
    void OnInitPage() override;
    void OnExitApp() override;

private:
    static void InstallObservers();
    void AddRoleLines();
    TestLine* AddRoleLine(const std::string& label, const std::string& button, HeskText HeskRole::*field,
                          TestLine::TextCallback onClick = {});
    void OnInitState(int code, const HeskText& msg, const HeskText& dataStr);
    void OnLoginState(int code, const HeskText& msg, const HeskText& dataStr);
    Task<> OnLoginSuccess(HeskText dataStr);
    void HandleOauthResult(const HeskText& oauthStr);
    void AutoFillRoleInfo();
    void ClearDemoUser();
    static void ShowPlatformInfo();

    // These pointers do not own their lines; the page's row list does. They are null until
    // OnInitPage has added the rows, so the login handlers must not run before that.
    TestLine* _inputServerId = nullptr;
    TestLine* _inputServerName = nullptr;
    TestLine* _inputRoleId = nullptr;
    TestLine* _inputRoleName = nullptr;
    TestLine* _inputRoleLevel = nullptr;
};

}  // namespace Marlo::Hesk::Demo
