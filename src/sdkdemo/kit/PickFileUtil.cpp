#include "sdkdemo/kit/PickFileUtil.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/trace/TraceList.h"
#include "sdkdemo/kit/DemoEnv.h"

namespace Marlo::Hesk::Demo::PickFileUtil {

namespace {

HeskBack FillLine(TestLine& line) {
    return {&line, [&line](int code, const HeskText&, const HeskText& dataStr) {
                if (HeskCode::isSucc(code)) {
                    line.SetInputText(OrEmpty(HeskParam(dataStr)["outputPath"]));
                }
            }};
}

}  // namespace

void DoPickImageFromLocal(TestLine& setPathToLine) {
    HeskSDK::invoke("pickImageFromLocal", HeskParam(), FillLine(setPathToLine));
}

void DoPickImageFromCamera(TestLine& setPathToLine) {
    HeskSDK::invoke("pickImageFromCamera", HeskParam{{"outputPath", DemoEnv::GetTestFilePath("game_capture.jpg")}},
                    FillLine(setPathToLine));
}

void DoPickImageFromCrop(TestLine& setPathToLine, const std::string& inputPath, const std::string& outputPath) {
    HeskParam param{{"inputPath", inputPath}, {"outputPath", outputPath}, {"aspectW", "1"}, {"aspectH", "1"}};
    HeskSDK::invoke("pickImageFromCrop", param, FillLine(setPathToLine));
}

void DoPickFileFromLocal(TestLine& setPathToLine) {
    HeskSDK::invoke("pickFileFromLocal", HeskParam{{"fileType", "*/*"}},
                    [fill = FillLine(setPathToLine)](int code, const HeskText& msg, const HeskText& dataStr) {
                        Trace(fmt::format("pickFileFromLocal返回: {}, {} {}", code, OrEmpty(msg), OrEmpty(dataStr)));
                        fill(code, msg, dataStr);
                    });
}

}  // namespace Marlo::Hesk::Demo::PickFileUtil
