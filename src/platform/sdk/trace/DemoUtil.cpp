#include "platform/sdk/trace/DemoUtil.h"

#include "engine/system/WebRequest.h"

namespace Marlo::Hesk::Demo::DemoUtil {

Routine HttpGet(HttpQuery query, Callback<void(const WebRequest& request)> answer) {
    Log("get " + query.Url.substr(0, query.Url.find('?')));
    const auto request = WebRequest::Send(std::move(query));
    co_await request;
    if (request->Succeeded()) {
        Log(fmt::format("ret {} bytes", request->Body().size()));
    } else {
        Log("ret err: " + request->Error());
    }
    answer(*request);
}

std::string UrlEncode(const HeskText& text) {
    std::string encoded;
    for (const unsigned char byte : OrEmpty(text)) {
        encoded += fmt::format("%{:02x}", byte);
    }
    return encoded;
}

}  // namespace Marlo::Hesk::Demo::DemoUtil
