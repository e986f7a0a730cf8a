#include "sdkdemo/functions/TestVoice.h"

#include "platform/sdk/HeskSDK.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/kit/PickFileUtil.h"
#include "sdkdemo/kit/TraceByCode.h"

namespace Marlo::Hesk::Demo {

namespace {

// Each goes after the voice path.
constexpr const char* CONVERTED = "_convert.mp3";
constexpr const char* CONVERTED_ADVANCED = "_convert_adv.mp3";
constexpr const char* DOWNLOADED = "_down.mp3";

void PlayWithOtherApp(const HeskText& filePath) {
    HeskSDK::invoke("openFileWith3rd", HeskParam{{"filePath", filePath}},
                    [](int code, const HeskText&, const HeskText&) {
                        TraceByCode(code, {{HeskCode::SUCCESS, "试听转换后的文件"}});
                    });
}

}  // namespace

REGISTER_TYPE(TestVoice, TestPage);

void TestVoice::OnInitPage() {
    SetTitle("Tolva语音接口");
    _inputVoicePath =
        AddLine("voicePath", "", "浏览pcm文件",
                {this, [this](const std::string&) { PickFileUtil::DoPickFileFromLocal(*_inputVoicePath); }});
    _inputChannelCount = AddLine("channelCount", "");
    _inputSampleRate = AddLine("sampleRate", "", "pcm转mp3", {this, [this](const std::string&) { DoConvert(false); }});
    _inputBrate = AddLine("brate", "");
    _inputMode = AddLine("mode", "");
    _inputQuality = AddLine("quality", "", "pcm转mp3高级", {this, [this](const std::string&) { DoConvert(true); }});
    AddButton("语音上传", {this, &TestVoice::DoUpload});
    _inputVCode = AddLine("vcode", "", "语音下载", {this, &TestVoice::DoDownload});

    _inputVoicePath->SetInputText(DemoEnv::GetTestFilePath("t1.pcm"));
    _inputChannelCount->SetInputText("1");
    _inputSampleRate->SetInputText("8000");
    _inputBrate->SetInputText("24");
    _inputMode->SetInputText("3");
    _inputQuality->SetInputText("2");
}

void TestVoice::DoConvert(bool isAdvanced) {
    const std::string voicePath = _inputVoicePath->InputText();
    if (!DemoUtil::FileExists(voicePath)) {
        Trace("转mp3取消，文件不存在: " + voicePath);
        return;
    }
    const std::string outputPath = voicePath + (isAdvanced ? CONVERTED_ADVANCED : CONVERTED);
    HeskParam param{{"voicePath", voicePath},
                    {"channelCount", _inputChannelCount->InputText()},
                    {"sampleRate", _inputSampleRate->InputText()},
                    {"outputPath", outputPath}};
    if (isAdvanced) {
        param.put("brate", _inputBrate->InputText())
            .put("mode", _inputMode->InputText())
            .put("quality", _inputQuality->InputText());
    }
    const std::string prefix = isAdvanced ? "Adv" : "";
    HeskSDK::invoke("pcmToMp3" + prefix, param,
                    [prefix, outputPath](int code, const HeskText& msg, const HeskText& dataStr) {
                        if (HeskCode::isSucc(code)) {
                            Trace(prefix + "转换成功 " + outputPath);
                            PlayWithOtherApp(HeskParam(dataStr)["outputPath"]);
                        } else {
                            Trace(prefix + "转换失败 " + OrEmpty(msg));
                        }
                    });
}

void TestVoice::DoUpload() {
    const std::string voicePath = _inputVoicePath->InputText();
    const std::array candidates{voicePath + CONVERTED, voicePath + CONVERTED_ADVANCED, voicePath};
    const auto file = std::ranges::find_if(candidates, DemoUtil::FileExists);
    if (file == candidates.end()) {
        Trace("上传取消，上传文件不存在: " + voicePath);
        return;
    }
    const auto onReply = [this](int code, const HeskText& msg, const HeskText& dataStr) {
        if (HeskCode::isSucc(code)) {
            const std::string vcode = OrEmpty(HeskParam(dataStr)["vcode"]);
            Trace("上传成功 " + vcode);
            _inputVCode->SetInputText(vcode);
        } else {
            Trace("上传失败 " + OrEmpty(msg));
        }
    };
    const HeskRole& role = DemoEnv::I().HeskRole;
    HeskSDK::invoke("uploadVoice",
                    HeskParam{{"roleId", role.roleId}, {"serverId", role.serverId}, {"voicePath", *file}},
                    {this, onReply});
}

void TestVoice::DoDownload(const std::string& vcode) {
    if (vcode.empty()) {
        Trace("下载取消，vcode 为空");
        return;
    }
    const std::string savePath = _inputVoicePath->InputText() + DOWNLOADED;
    HeskParam param{{"vcode", vcode}, {"serverId", DemoEnv::I().HeskRole.serverId}, {"savePath", savePath}};
    HeskSDK::invoke("downloadVoice", param, [savePath](int code, const HeskText& msg, const HeskText&) {
        Trace(HeskCode::isSucc(code) ? "下载成功 " + savePath : "下载失败 " + OrEmpty(msg));
    });
}

}  // namespace Marlo::Hesk::Demo
