#pragma once

#include "platform/sdk/json/HeskParam.h"
#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Opens the chat SDK's own screens, and answers the questions that they ask the app.
class TestChatSDKUI : public TestPage {
public:
    // Each takes the data of the event that asks.
    static void OnCheckModifyUsername(const HeskParam& event);
    static void OnGetLocation(const HeskParam& event);
    static void OnGetAddrList(const HeskParam& event);

protected:
    void OnInitPage() override;
};

}  // namespace Marlo::Hesk::Demo
