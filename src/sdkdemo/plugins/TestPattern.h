#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// The pattern to copy for a new page.
class TestPattern : public TestPage {
protected:
    void OnInitPage() override;
};

}  // namespace Marlo::Hesk::Demo
