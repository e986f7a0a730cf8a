// The SDK's replies: the text that the native side sends back, read as each kind of record and written again.

#include "engine/core/Json.h"
#include "fuzz/Fuzzing.h"
#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/chat/MessageRecords.h"
#include "platform/sdk/payloads/PlatformRecords.h"
#include "platform/sdk/payloads/ShareRecords.h"

namespace Fuzzing {
namespace {

using namespace Marlo::Hesk;

template <class Record>
void ReadAndWrite(const std::string& text) {
    try {
        const Record record(text);
        Record(record.toJson()).toJson();
    } catch (const Engine::JsonError&) {
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    return {R"({"Code":"1","MSG":"","data":{"uid":"u"},"_id_":"7","_keep_":"true"})",
            R"({"code":1,"content":"{\"uid\":\"u\",\"token\":\"t\"}"})",
            R"({"status":"RECV","dir":1,"msgs":[{"time":9007199254740993,"msgType":"voice","attach":{"duration":4}}]})",
            R"({"ids":[1.5,2],"o":{"n":null},"l":["a",[1]]})"};
}

void Test(std::string_view bytes) {
    const std::string text(bytes);
    ReadAndWrite<HeskResult>(text);
    ReadAndWrite<OauthInfo>(text);
    ReadAndWrite<DeviceInfo>(text);
    ReadAndWrite<PlatformInfo>(text);
    ReadAndWrite<ProductInfo>(text);
    ReadAndWrite<ShareData>(text);
    ReadAndWrite<Msg>(text);
    ReadAndWrite<MsgChange>(text);
    ReadAndWrite<RecentChange>(text);
    // As the bridge receives it, with no callback waiting.
    HeskSDK::onCallbackDefault(text);
}

}  // namespace Fuzzing
