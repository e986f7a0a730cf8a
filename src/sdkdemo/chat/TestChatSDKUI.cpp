#include "sdkdemo/chat/TestChatSDKUI.h"

#include "platform/sdk/chat/HeskChat.h"
#include "platform/sdk/chat/UserRecords.h"

namespace Marlo::Hesk::Demo {

namespace {

// In UTF-16 units, as the SDK counts.
constexpr std::size_t MIN_NICK_LENGTH = 3;
constexpr std::size_t MAX_NICK_LENGTH = 8;

constexpr const char* LOCATION_PROVIDER = "locationProvider";
constexpr const char* LOCATION_LIST_PROVIDER = "locationListProvider";

/// Address, name, latitude and longitude.
constexpr const char* PLACES[] = {
    "港口街1号,渡口,24.4401,118.0601", "港口街3号,面包房,24.4403,118.0604", "港口街5号,邮局,24.4405,118.0607",
    "港口街8号,鱼市,24.4407,118.0611", "港口街12号,画廊,24.4409,118.0615",  "山坡路2号,老墙,24.4415,118.0620",
    "山坡路6号,小学,24.4419,118.0624", "山坡路9号,苗圃,24.4423,118.0629",   "海角路1号,潮汐小屋,24.4431,118.0641",
    "海角路2号,灯塔,24.4434,118.0645",
};

/// Traces each event of a listener, and answers those with the action `question`.
void Listen(const std::string& api, HeskParam param, const std::string& source, const std::string& question = {},
            Callback<void(const HeskParam&)> answer = {}) {
    HeskChat::invoke(api, param, [=](int, const HeskText&, const HeskText& dataStr) {
        const HeskParam event(dataStr);
        Trace(source + "监听到: " + OrEmpty(event["action"]));
        if (event["action"] == question) {
            answer(event);
        }
    });
}

void AnswerProvider(const std::string& name, const HeskParam& event, const HeskParam& data) {
    HeskChat::invoke(
        "backProviderListener",
        HeskParam{
            {"name", name}, {"action", event["action"]}, {"code", "1"}, {"msg", "succ"}, {"data", data.toJson()}});
}

void ShowScreen(const std::string& api, const HeskText& uuid = {}) {
    HeskChat::invoke(api, HeskParam{{"activity", "currentActivity"}, {"uuid", uuid}}, IgnoreReply);
}

}  // namespace

REGISTER_TYPE(TestChatSDKUI, TestPage);

void TestChatSDKUI::OnInitPage() {
    SetTitle("SDK自带通用界面");
    Listen("setUIListener", {}, "聊天UI");
    Listen("setSocialUIListener", {}, "社交UI", "social_click_modify_username", OnCheckModifyUsername);
    Listen("setProviderListener", {{"name", LOCATION_PROVIDER}}, "地理位置提供器", "locationSetter", OnGetLocation);
    Listen("setProviderListener", {{"name", LOCATION_LIST_PROVIDER}}, "地理位置列表提供器", "addrSetter",
           OnGetAddrList);

    AddButton("打开聊天", [] { ShowScreen("showChatUI"); });
    AddButton("隐藏聊天", [] { ShowScreen("hideChatUI"); });
    AddButton("打开社交主页", [] { ShowScreen("showSocialPage"); });
    AddLine("uuid", "ilan", "发起私聊", [](const std::string& uuid) { ShowScreen("chatTo", uuid); });
    AddLine("uuid", "ilan", "打开个人主页", [](const std::string& uuid) { ShowScreen("showHomePage", uuid); });
}

void TestChatSDKUI::OnCheckModifyUsername(const HeskParam& event) {
    const std::size_t length = StringHelper::ToUtf16(OrEmpty(UserInfo(event["user"]).nick)).size();
    const bool isValid = length >= MIN_NICK_LENGTH && length <= MAX_NICK_LENGTH;
    const std::string message = isValid ? "修改成功" : "新的昵称长度要在 3 ~ 8 个字符之间";
    HeskChat::invoke(
        "backSocialUIListener",
        HeskParam{{"action", event["action"]}, {"code", isValid ? "1" : "-1"}, {"msg", message}, {"data", ""}});
    Trace(message);
}

void TestChatSDKUI::OnGetLocation(const HeskParam& event) {
    AnswerProvider(LOCATION_PROVIDER, event, {{"latitude", "24.4431"}, {"longitude", "118.0641"}});
}

void TestChatSDKUI::OnGetAddrList(const HeskParam& event) {
    std::vector<HeskParam> places;
    for (const char* place : PLACES) {
        const std::vector<std::string> parts = StringHelper::Split(place, ',');
        places.push_back({{"latitude", parts[2]}, {"longitude", parts[3]}, {"address", parts[0]}, {"name", parts[1]}});
    }
    HeskParam data;
    data.putObj("list", places);
    AnswerProvider(LOCATION_LIST_PROVIDER, event, data);
}

}  // namespace Marlo::Hesk::Demo
