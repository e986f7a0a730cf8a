#pragma once

#include "platform/account/PlatformReports.h"
#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Update check, payment, account switch and logout.
class TestPlatformBase : public TestPage, public PlatformReports {
protected:
    void OnInitPage() override;

private:
    static void DoCheckUpdate();
    static void DoPay();
    static void DoSwitchUser();
    static void DoLogout();
};

}  // namespace Marlo::Hesk::Demo
