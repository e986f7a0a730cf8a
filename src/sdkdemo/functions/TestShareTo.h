#pragma once

#include "platform/sdk/payloads/ShareRecords.h"
#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Shares a text, a link or an image with other apps: with one, or through the SDK's list.
class TestShareTo : public TestPage {
public:
    static std::vector<std::string> GetShareToSupportList();
    static void DoGetShareToSupportList();

    // These take what they share from the page's lines.
    void DoShareText();
    void DoShareLink();
    void DoShareLocalImage();
    void DoShareLocalImageWithText();

    static void DoShareLink(const std::string& title, const std::string& desc, const std::string& link,
                            const std::string& thumbPath);
    static void DoShareLocalImage(const std::string& imagePath);
    static void DoShareLocalImageWithText(const std::string& imagePath, const std::string& text);
    /// Goes through the list, unless the page's toggle is off.
    static void DoShareTo3rd(ShareItem item);
    static void DoShareTo3rdOne(HeskParam& param, const std::string& shareTo);
    static void DoShareTo3rdList(HeskParam& param, const std::vector<std::string>& shareToList);
    static void DoShareStat(HeskParam& param, int status);

protected:
    void OnInitPage() override;

private:
    TestLine* _inputTitle = nullptr;
    TestLine* _inputDesc = nullptr;
    TestLine* _inputLink = nullptr;
    TestLine* _inputImageUrl = nullptr;
    TestLine* _inputImagePath = nullptr;
    TestLine* _inputThumbPath = nullptr;
    TestToggle* _toggleShareToList = nullptr;
};

}  // namespace Marlo::Hesk::Demo
