#pragma once

#include "platform/sdk/json/HeskParam.h"
#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// The publisher's share campaigns.
class TestShareEvent : public TestPage {
public:
    /// The account that a campaign is asked about.
    static HeskParam GetShareDataParam(const std::string& callbackInfo = {});

protected:
    void OnInitPage() override;

private:
    void RequestShareLink(const std::string& api, HeskParam param, bool hasTitles);
};

}  // namespace Marlo::Hesk::Demo
