#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Starts and stops the location listener, which goes on when the page is left.
class TestPluginTencentLocation : public TestPage {
protected:
    void OnInitPage() override;

private:
    TestLine* _inputLevel = nullptr;
};

}  // namespace Marlo::Hesk::Demo
