#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// A console for any command, with up to five parameters.
class TestInvoke : public TestPage {
protected:
    void OnInitPage() override;

private:
    static constexpr std::size_t KV_NUM = 5;

    TestLine* AddClearableLine(const std::string& label);
    void OnButton(int index);

    TestLine* _inputApiName = nullptr;
    std::array<TestLine*, KV_NUM> _inputKeys{};
    std::array<TestLine*, KV_NUM> _inputValues{};
};

}  // namespace Marlo::Hesk::Demo
