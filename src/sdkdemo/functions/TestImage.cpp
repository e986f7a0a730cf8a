#include "sdkdemo/functions/TestImage.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/kit/PickFileUtil.h"
#include "sdkdemo/kit/TraceByCode.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestImage, TestPage);

void TestImage::OnInitPage() {
    SetTitle("图片上传和审核");
    _inputImagePath =
        AddLine("imagePath", "", "浏览",
                {this, [this](const std::string&) { PickFileUtil::DoPickImageFromLocal(*_inputImagePath); }});
    AddButton("图片上传", {this, &TestImage::DoUpload});
    _inputImageUrl = AddLine("imageUrl", "", "查询审核", DoCheck);

    _inputImagePath->SetInputText(DemoEnv::GetTestFilePath("1.jpg"));
    _inputImageUrl->SetInputText("https://example.com/lighthouse.jpg");
}

void TestImage::DoUpload() {
    const auto onReply = [this](int code, const HeskText&, const HeskText& dataStr) {
        if (HeskCode::isSucc(code)) {
            const std::string url = OrEmpty(HeskParam(dataStr)["url"]);
            _inputImageUrl->SetInputText(url);
            StartRoutine(DemoUtil::DownLoadImage(url, "", [](const DemoUtil::Image& image) { Trace("url", image); }));
        }
    };
    HeskSDK::invoke("uploadImage", HeskParam{{"imagePath", _inputImagePath->InputText()}}, {this, onReply});
}

void TestImage::DoCheck(const std::string& imageUrl) {
    HeskSDK::invoke(
        "checkImage", HeskParam{{"imageUrl", imageUrl}}, [](int code, const HeskText&, const HeskText& dataStr) {
            using namespace ImageStateCode;
            const TextsByCode texts{
                {NOT_CHECK, "图片未审核"},
                {CHECK_PASS, "图片审核通过"},
                {CHECK_NOT_PASS, "图片已删除或已审核但不通过"},
                {PARAM_ERROR, "图片URL传入不正确"},
                {TIMEOUT, "图片查询超时，需要再尝试"},
            };
            if (HeskCode::isSucc(code)) {
                TraceByCode(HeskParam(dataStr).get("state", NOT_CHECK), texts, "图片查询超时失败：未知错误");
            }
        });
}

}  // namespace Marlo::Hesk::Demo
