#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Opens the publisher's video campaign.
class TestPluginTolvaVideoWeb : public TestPage {
protected:
    void OnInitPage() override;
};

}  // namespace Marlo::Hesk::Demo
