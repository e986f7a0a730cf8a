#include "sdkdemo/functions/TestShareTo.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/kit/PickFileUtil.h"
#include "sdkdemo/kit/TraceByCode.h"

namespace Marlo::Hesk::Demo {

namespace {

using namespace ShareStateCode;

const TextsByCode OUTCOMES{{SHARE_SUCC, "分享成功"}, {SHARE_CANCEL, "分享取消"}, {SHARE_FAIL, "分享失败"}};

bool CheckImageExists(const std::string& path) {
    const bool exists = DemoUtil::FileExists(path);
    if (!exists) {
        Trace("分享取消，图片不存在：" + path);
    }
    return exists;
}

}  // namespace

REGISTER_TYPE(TestShareTo, TestPage);

void TestShareTo::OnInitPage() {
    SetTitle("分享测试");
    _inputTitle = AddLine("title", "");
    _inputDesc = AddLine("desc", "");
    _inputLink = AddLine("link", "");
    _inputImageUrl = AddLine("imageUrl", "");
    _inputImagePath = AddLine("imagePath", "", "浏览");
    _inputThumbPath = AddLine("thumbPath", "", "浏览");
    for (TestLine* line : {_inputImagePath, _inputThumbPath}) {
        line->OnClick = {line, [line](const std::string&) { PickFileUtil::DoPickImageFromLocal(*line); }};
    }
    AddButton("获取支持的分享列表", DoGetShareToSupportList);
    _toggleShareToList = Add<TestToggle>(true, "分享到列表");
    AddButton("分享文本", {this, &TestShareTo::DoShareText});
    AddButton("分享链接", {this, [this] { DoShareLink(); }});
    AddButton("分享本地图片", {this, [this] { DoShareLocalImage(); }});
    AddButton("分享图文", {this, [this] { DoShareLocalImageWithText(); }});

    _inputTitle->SetInputText("潮汐小屋");
    _inputDesc->SetInputText("来看看我修好的画");
    _inputLink->SetInputText("https://example.com/");
    _inputImageUrl->SetInputText("https://example.com/lighthouse.jpg");
    _inputImagePath->SetInputText(DemoEnv::GetTestFilePath("1.jpg"));
    _inputThumbPath->SetInputText(DemoEnv::GetTestFilePath("2.jpg"));
}

std::vector<std::string> TestShareTo::GetShareToSupportList() {
    return HeskParam::parseList<std::string>(HeskSDK::invoke("getShareToSupportList"));
}

void TestShareTo::DoGetShareToSupportList() {
    std::string lines;
    for (const std::string& target : GetShareToSupportList()) {
        lines += "\n" + target;
    }
    Trace(lines.empty() ? "返回getShareToSupportList 为空" : "返回getShareToSupportList 为 " + lines);
}

void TestShareTo::DoShareText() { DoShareTo3rd(ShareFactory::createText(_inputDesc->InputText())); }

void TestShareTo::DoShareLink() {
    DoShareLink(_inputTitle->InputText(), _inputDesc->InputText(), _inputLink->InputText(),
                _inputThumbPath->InputText());
}

void TestShareTo::DoShareLocalImage() { DoShareLocalImage(_inputImagePath->InputText()); }

void TestShareTo::DoShareLocalImageWithText() {
    DoShareLocalImageWithText(_inputImagePath->InputText(), _inputDesc->InputText());
}

void TestShareTo::DoShareLink(const std::string& title, const std::string& desc, const std::string& link,
                              const std::string& thumbPath) {
    DoShareTo3rd(ShareFactory::createLink(title, desc, link, thumbPath));
}

void TestShareTo::DoShareLocalImage(const std::string& imagePath) {
    if (CheckImageExists(imagePath)) {
        DoShareTo3rd(ShareFactory::createImage(imagePath));
    }
}

void TestShareTo::DoShareLocalImageWithText(const std::string& imagePath, const std::string& text) {
    if (CheckImageExists(imagePath)) {
        DoShareTo3rd(ShareFactory::createImageWithText(imagePath, text));
    }
}

void TestShareTo::DoShareTo3rd(ShareItem item) {
    const DemoEnv& account = DemoEnv::I();
    item.uid = account.HeskUser.uid;
    item.roleId = account.HeskRole.roleId;
    item.roleName = account.HeskRole.roleName;
    item.serverId = account.HeskRole.serverId;
    item.put("action", "test").put("fightmode", "0").put("shareScene", "fight_over");

    const auto* page = static_cast<TestShareTo*>(FindPage(TypeOf<TestShareTo>()));
    if (!page || page->_toggleShareToList->IsSelect) {
        DoShareTo3rdList(item, GetShareToSupportList());
    } else {
        DoShareTo3rdOne(item, "wechat_friends");
    }
}

void TestShareTo::DoShareTo3rdOne(HeskParam& param, const std::string& shareTo) {
    HeskSDK::invoke("shareTo", param.put("shareTo", shareTo),
                    [](int code, const HeskText&, const HeskText&) { TraceByCode(code, OUTCOMES); });
}

void TestShareTo::DoShareTo3rdList(HeskParam& param, const std::vector<std::string>& shareToList) {
    HeskSDK::invoke("shareToList", param.putObj("shareToList", shareToList),
                    [](int code, const HeskText&, const HeskText& dataStr) {
                        TextsByCode texts{
                            {SHARE_DIALOG_ON_SHOW_SUCC, "打开分享列表对话框成功"},
                            {SHARE_DIALOG_ON_SHOW_FAIL, "打开分享列表对话框失败"},
                            {SHARE_DIALOG_ON_CANCEL_SHARE, "取消分享对话框"},
                            {SHARE_DIALOG_ON_CLICK_SHARE_TO, "点击分享到 " + OrEmpty(ShareItem(dataStr)["shareTo"])},
                        };
                        texts.insert(OUTCOMES.begin(), OUTCOMES.end());
                        TraceByCode(code, texts);
                    });
}

void TestShareTo::DoShareStat(HeskParam& param, int status) {
    HeskSDK::invoke("shareStat", param.put("status", std::to_string(status)), IgnoreReply);
}

}  // namespace Marlo::Hesk::Demo
