/*
 * Packs a row into a web form and posts it from a routine, so the caller does not wait and gets no
 * result back.
 */
#include "platform/analytics/GoogleDataCollector.h"

#include "engine/system/Device.h"
#include "engine/system/WebRequest.h"
#include "platform/PlatformSetting.h"

namespace Marlo::Analytics {

REGISTER_TYPE(GoogleDataCollector, Component);

const std::string& GoogleDataCollector::POST_URL() { return PlatformSetting::I().SpreadsheetUrl; }

void GoogleDataCollector::SendData(std::string sheetName, std::string dataName, std::string val1, std::string val2,
                                   std::string val3) {
    // The device's name takes p1, which shifts the arguments: for "Kettle", "1", "2", "3" they
    // become p2 to p5.
    StartRoutine(DoSend({{"sheetName", sheetName},
                         {"p1", Device::Current().Name()},
                         {"p2", dataName},
                         {"p3", val1},
                         {"p4", val2},
                         {"p5", val3}}));
}

void GoogleDataCollector::Test() {
    SendData("Sheet2", "Kettle", "1", "2", "3");
    SendData("", "Easel", "4", "5", "6");
}

// Takes the form by value, so the routine's frame still owns it across the `co_await`.
Routine GoogleDataCollector::DoSend(WebRequest::Form form) {
    Log::Info("Start Sending");
    const auto request = WebRequest::PostForm(POST_URL(), form);
    co_await request;
    Log::Info("{}", request->Succeeded() ? "Send data!" : request->Error());
}

}  // namespace Marlo::Analytics
