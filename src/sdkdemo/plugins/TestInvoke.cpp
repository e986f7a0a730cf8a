/*
 * Calls an SDK function whose name and parameters are typed into the page. OnButton reads the
 * lines at the moment of the click, so nothing but the lines holds the input.
 */
#include "sdkdemo/plugins/TestInvoke.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/HeskUtil.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestInvoke, TestPage);

void TestInvoke::OnInitPage() {
    SetTitle("Nirelinvoke接口测试");
    _inputApiName = AddClearableLine("api名称");
    for (std::size_t index = 0; index < KV_NUM; ++index) {
        _inputKeys[index] = AddClearableLine(fmt::format("参数key{}", index + 1));
        _inputValues[index] = AddClearableLine(fmt::format("参数value{}", index + 1));
    }
    AddButtons({"调用 isSupport", "调用 invoke"}, {this, &TestInvoke::OnButton});
}

TestLine* TestInvoke::AddClearableLine(const std::string& label) {
    TestLine* line = AddLine(label, "", "清除");
    // Set after AddLine because the handler needs the pointer to the line it empties. Clearing
    // also overwrites the stored text.
    line->OnClick = {line, [line](const std::string&) { line->SetInputText(""); }};
    return line;
}

void TestInvoke::OnButton(int index) {
    const std::string api = _inputApiName->InputText();
    if (api.empty()) {
        Trace("api名称为空，操作取消");
        return;
    }
    if (index == 0) {
        Trace(fmt::format("isSupport(\"{}\") -> {}", api, BoolText(HeskSDK::isSupport(api))));
        return;
    }
    HeskParam param;
    for (std::size_t pair = 0; pair < KV_NUM; ++pair) {
        // A pair without a key is skipped, but a key without a value is sent with an empty text.
        if (const std::string& key = _inputKeys[pair]->InputText(); !key.empty()) {
            param.put(key, _inputValues[pair]->InputText());
        }
    }
    // The name is captured by copy, since the reply may come after this method has returned.
    HeskSDK::invoke(api, param, [api](int code, const HeskText& msg, const HeskText& dataStr) {
        Trace(fmt::format("{}返回 {}, {}, {}", api, code, OrEmpty(msg), HeskUtil::MaskSecrets(dataStr)));
    });
}

}  // namespace Marlo::Hesk::Demo
