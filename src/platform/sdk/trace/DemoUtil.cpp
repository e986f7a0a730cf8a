#include "platform/sdk/trace/DemoUtil.h"

#include "engine/system/WebRequest.h"

namespace Marlo::Hesk::Demo::DemoUtil {

Routine HttpGet(std::string url, Callback<void(const HeskText& body)> answer) {
    Log("get " + url.substr(0, url.find('?')));
    const auto request = WebRequest::Get(url);
    co_await request;
    if (request->Succeeded()) {
        Log(fmt::format("ret {} bytes", request->Body().size()));
        answer(request->Body());
    } else {
        Log("ret err: " + request->Error());
        answer(std::nullopt);
    }
}

std::string UrlEncode(const HeskText& text) {
    std::string encoded;
    for (const unsigned char byte : OrEmpty(text)) {
        encoded += fmt::format("%{:02x}", byte);
    }
    return encoded;
}

}  // namespace Marlo::Hesk::Demo::DemoUtil
