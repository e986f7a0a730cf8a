#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Lists the special distribution channels, of which one has a page.
class TestPlatformSpecial : public TestPage {
protected:
    void OnInitPage() override;
};

}  // namespace Marlo::Hesk::Demo
