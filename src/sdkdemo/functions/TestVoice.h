#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Converts, plays, uploads and downloads a voice recording.
class TestVoice : public TestPage {
protected:
    void OnInitPage() override;

private:
    void DoConvert(bool isAdvanced);
    void DoUpload();
    void DoDownload(const std::string& vcode);

    TestLine* _inputVoicePath = nullptr;
    TestLine* _inputVCode = nullptr;
    TestLine* _inputChannelCount = nullptr;
    TestLine* _inputSampleRate = nullptr;
    TestLine* _inputBrate = nullptr;
    TestLine* _inputMode = nullptr;
    TestLine* _inputQuality = nullptr;
};

}  // namespace Marlo::Hesk::Demo
