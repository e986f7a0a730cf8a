#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Uploads an image, and asks how its moderation went.
class TestImage : public TestPage {
protected:
    void OnInitPage() override;

private:
    void DoUpload();
    static void DoCheck(const std::string& imageUrl);

    TestLine* _inputImagePath = nullptr;
    TestLine* _inputImageUrl = nullptr;
};

}  // namespace Marlo::Hesk::Demo
