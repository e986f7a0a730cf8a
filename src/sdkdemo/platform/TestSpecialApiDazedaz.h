#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// The functions of the publisher's own login channel.
class TestSpecialApiDazedaz : public TestPage {
protected:
    void OnInitPage() override;
};

}  // namespace Marlo::Hesk::Demo
