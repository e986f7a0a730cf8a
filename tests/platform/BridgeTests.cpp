/*
 * Sends commands through the SDK and chat bridges to a scripted native side and checks which
 * callbacks hear the replies. Callbacks made by Note write what they hear into one list, so a test
 * can compare both content and order.
 */
#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/chat/HeskChat.h"
#include "support/EngineTest.h"
#include "support/ScriptedBridge.h"

namespace Marlo {

using testing::ElementsAre;
using testing::HasSubstr;

class BridgeTest : public EngineTest {
protected:
    // Writes name, code and data, with "none" for data that is absent.
    HeskBack Note(const std::string& name) {
        return {this, [this, name](int code, const HeskText&, const HeskText& data) {
                    m_heard.push_back(fmt::format("{} {} {}", name, code, data.value_or("none")));
                }};
    }

    ScriptedBridge& m_bridge = ScriptedBridge::Install();
    std::vector<std::string> m_heard;
};

TEST_F(BridgeTest, RepliesReachTheirOwnCallbackUntilOneIsNotKept) {
    HeskSDK::invoke("ask", nullptr, Note("first"));
    HeskSDK::invoke("ask", nullptr, Note("second"));
    // "TRUE" keeps the callback for another reply, whatever its case, but "1" does not, so the
    // reply with 3 goes unheard. Data of "null" counts as absent.
    m_bridge.Reply(m_bridge.Commands[1], 1, R"({"a":"b"})", "TRUE");
    m_bridge.Reply(m_bridge.Commands[1], 2, "null", "1");
    m_bridge.Reply(m_bridge.Commands[1], 3);
    m_bridge.Reply(m_bridge.Commands[0], 4);
    Step();
    EXPECT_THAT(m_heard, ElementsAre(R"(second 1 {"a":"b"})", "second 2 none", "first 4 none"));
    EXPECT_EQ(HeskSDK::Instance()->Owner().Name(), "HeskBackObj:HeskSDK.HeskSDKClient");
}

TEST_F(BridgeTest, AListenerReplacesTheEarlierOnesOfItsName) {
    // Names that begin with "setCallback" are matched without regard to case. "watch" replaces its
    // earlier callback because of "_keep_"; the plain "ask" above kept both.
    HeskSDK::invoke("setCallbackX", nullptr, Note("old"));
    HeskSDK::invoke("SETCALLBACKX", nullptr, Note("new"));
    HeskSDK::invoke("watch", nullptr, Note("old"));
    HeskSDK::invoke("watch", HeskParam{{"_keep_", "1"}}, Note("new"));
    for (const auto& command : m_bridge.Commands) {
        m_bridge.Reply(command, 1);
    }
    HeskSDK::onCallbackDefault("{broken");
    Step();
    EXPECT_THAT(m_heard, ElementsAre("new 1 none", "new 1 none"));
}

TEST_F(BridgeTest, NativeFailuresAreLoggedAndChatFallsBackOnThePlatformClass) {
    m_bridge.Broken = {HeskChatClient::CHAT_CLASS, "crash"};
    EXPECT_EQ(HeskChat::invoke("crash"), std::nullopt);
    HeskChat::invoke("hello");
    EXPECT_EQ(m_bridge.Last("hello").ClassName, HeskSDKClient::PLATFORM_CLASS);
    // Two calls met the broken chat class, but it is logged once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("找不到类"), HasSubstr("invoke(crash,...)")));
}

}  // namespace Marlo
