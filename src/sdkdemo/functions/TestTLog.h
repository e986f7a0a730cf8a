#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Sends the SDK's custom log records.
class TestTLog : public TestPage {
protected:
    void OnInitPage() override;
};

}  // namespace Marlo::Hesk::Demo
