/*
 * Builds a page with a link to TestSpecialApiDazedaz, followed by channel buttons that are given a
 * caption but no action.
 */
#include "sdkdemo/platform/TestPlatformSpecial.h"

#include "sdkdemo/platform/TestSpecialApiDazedaz.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestPlatformSpecial, TestPage);

void TestPlatformSpecial::OnInitPage() {
    SetTitle("特殊平台接口");
    AddLink<TestSpecialApiDazedaz>("Tolva静默");
    for (const char* channel : {"UC平台", "360平台", "陌陌平台", "应用宝平台", "百度平台", "智竹平台"}) {
        AddButton(channel);
    }
}

}  // namespace Marlo::Hesk::Demo
