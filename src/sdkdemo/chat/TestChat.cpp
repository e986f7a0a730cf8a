#include "sdkdemo/chat/TestChat.h"

#include "platform/sdk/chat/HeskChat.h"
#include "platform/sdk/chat/UserRecords.h"
#include "sdkdemo/chat/TestChatCustomUI.h"
#include "sdkdemo/chat/TestChatSDKUI.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/TraceByCode.h"

namespace Marlo::Hesk::Demo {

namespace {

constexpr int INIT_FAILED = -1;
constexpr const char* OWN_UUID = "noor";

struct ChatState {
    int _chatInitState = TestChat::NOT_SET;
};

int& InitState() { return Runtime::Service<ChatState>()._chatInitState; }

/// Empty when nothing stands in the way.
std::string LoginObstacle() {
    switch (InitState()) {
        case TestChat::NOT_SET:
            return "未初始化";
        case TestChat::INIT_ING:
            return "初始化中，请稍后...";
        case INIT_FAILED:
            return "初始化失败";
        default:
            return DemoEnv::I().HasLogin() ? "" : "请先登录平台用户";
    }
}

void OnChatLogin(int code, const HeskText&, const HeskText&) {
    if (!HeskCode::isSucc(code)) {
        return;
    }
    if (TestChatCustomUI::LoadRecentList() == 0) {
        for (const char* robot : {"robot3", "robot2", "robot1"}) {
            TestChat::CreateRecent(robot);
        }
        TestChatCustomUI::LoadRecentList();
    }
    TestChatCustomUI::LoadMsgList();
}

void FetchUserInfo(const std::string& uuid) {
    HeskChat::invoke(
        "fetchUserInfo", HeskParam{{"uuid", uuid}}, [](int code, const HeskText&, const HeskText& dataStr) {
            if (HeskCode::isSucc(code)) {
                const UserInfo user(dataStr);
                Trace(fmt::format(
                    "返回user\nuuid: {}\nnick: {}\nsex: {}\navatar: {}\naddr: {}\nfollownum: {}\nfansnum: {}",
                    OrEmpty(user.uuid), OrEmpty(user.nick), EnumName(user.sex), OrEmpty(user.avatar),
                    OrEmpty(user.addr), user.followNum, user.fansNum));
            }
        });
}

TestLine::TextCallback UpdateRelationship(RelationType type) {
    return [name = EnumName(type)](const std::string& uuid) {
        HeskChat::invoke("updateRelationship", HeskParam{{"uuid", uuid}, {"relationType", name}}, TraceOutcome(name));
    };
}

void OnFollowList(int code, const HeskText&, const HeskText& dataStr) {
    if (!HeskCode::isSucc(code)) {
        Trace("获取FOLLOW列表失败");
        return;
    }
    const RelationListInfo info(dataStr);
    std::string users;
    for (std::size_t index = 0; info.list && index < info.list->size(); ++index) {
        const UserInfo& user = (*info.list)[index];
        users += fmt::format("\n{}. {} | {}", index, OrEmpty(user.uuid), OrEmpty(user.nick));
    }
    Trace(fmt::format("获取FOLLOW列表成功:\n总人数: {}\n新增: {}\n列表: {}", info.total, info.totalNew,
                      users.empty() ? "空" : users));
}

void FetchFollowList(const std::string& uuid) {
    HeskChat::invoke("fetchRelationList",
                     HeskParam{{"uuid", uuid}, {"page", "1"}, {"relationType", EnumName(RelationType::FOLLOW)}},
                     OnFollowList);
}

void OnWorldChannelButton(int index) {
    HeskParam param{{"channelId", "world"}};
    if (index == 0) {
        param.put("channelName", "世界聊天").put("channelType", EnumName(ChannelType::SHIJIE));
        HeskChat::invoke("joinChannel", param, TraceOutcome("加入世界频道world"));
    } else {
        HeskChat::invoke("exitChannel", param, TraceOutcome("退出世界频道world"));
    }
}

}  // namespace

REGISTER_TYPE(TestChat, TestPage);

void TestChat::OnInitPage() {
    SetTitle("Tolva聊天社交SDK");
    _inputUuid = AddLine("我的uuid", OWN_UUID);
    _inputNick = AddLine("我的nick", "努尔", "登录聊天服", {this, [this](const std::string&) { DoLoginChat(); }});
    if (HasInit() && DemoEnv::I().HasLogin()) {
        DoLoginChat();
    }
    Add<TestSpace>();
    AddLine("对方uuid", "ilan", "获取用户信息", FetchUserInfo);
    AddLine("对方uuid", "", "关注", UpdateRelationship(RelationType::FOLLOW));
    AddLine("对方uuid", "", "取消关注", UpdateRelationship(RelationType::UNFOLLOW));
    AddLine("对方uuid", OWN_UUID, "获取关注列表", FetchFollowList);
    AddButton("通用界面", {this, &TestChat::OpenSdkUI});
    AddLink<TestChatCustomUI>("打开自定义聊天");
    const auto chatWith = [this](const std::string& uuid) {
        CreateRecent(uuid);
        Goto<TestChatCustomUI>();
    };
    AddLine("对方uuid", "zodi", "发起私聊", {this, chatWith});
    AddButtons({"加入世界频道", "退出世界频道"}, OnWorldChannelButton);
}

void TestChat::DoInitChat() {
    InitState() = INIT_ING;
    Trace("聊天社交SDK初始化...");
    const bool isDebug = DemoEnv::I().IsDebug;
    HeskParam param{
        {"activity", "currentActivity"}, {"testMode", isDebug ? "2" : "0"}, {"isDebug", isDebug ? "true" : "false"}};
    HeskChat::invoke("heskchat_init", param, OnHeskChatInitFinish);
}

void TestChat::DoSetCallbackInitState() { HeskChat::invoke("setCallbackInitState", HeskParam(), OnHeskChatInitFinish); }

void TestChat::OnHeskChatInitFinish(int code, const HeskText& msg, const HeskText& dataStr) {
    InitState() = code;
    TraceOutcome("聊天社交SDK初始化：")(code, msg, dataStr);
}

bool TestChat::HasInit() { return HeskCode::isSucc(InitState()); }

void TestChat::CreateRecent(const std::string& uuid) {
    Recent recent(HeskChat::invoke("createRecent", HeskParam{{"uuid", uuid}}));
    HeskChat::invoke("updateRecent", recent);
    Trace("创建会话 " + OrEmpty(recent.toId) + ", " + OrEmpty(recent.toName));
}

void TestChat::DoLoginChat() {
    if (const std::string obstacle = LoginObstacle(); !obstacle.empty()) {
        Trace("聊天登录取消: " + obstacle);
        return;
    }
    const DemoEnv& account = DemoEnv::I();
    HeskParam param{
        {"uid", account.HeskUser.uid},
        {"roleId", account.HeskRole.roleId},
        {"roleName", account.HeskRole.roleName},
        {"serverId", account.HeskRole.serverId},
        {"oauthData", account.OauthStr},
        {"uuid", _inputUuid->InputText()},
        {"nick", _inputNick->InputText()},
        {"avatar", "https://example.com/avatar.png"},
        {"sex", "1"},
        {"addr", "潮汐岛"},
        {"level", "1"},
    };
    HeskChat::invoke("login", param, OnChatLogin);
}

void TestChat::OpenSdkUI() {
    if (HasInit()) {
        Goto<TestChatSDKUI>();
    } else {
        Trace("打开SDK自带界面取消：初始化未完成");
    }
}

}  // namespace Marlo::Hesk::Demo
