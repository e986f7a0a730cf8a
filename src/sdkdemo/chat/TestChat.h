#pragma once

#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// Signs in to the chat service, and tries its profile, relation and channel commands.
class TestChat : public TestPage {
public:
    // The chat SDK's state, beside the code of its initialisation reply.
    static constexpr int NOT_SET = -99;
    static constexpr int INIT_ING = -98;

    static void DoInitChat();
    static void DoInitHeskChat() { DoInitChat(); }
    static void DoSetCallbackInitState();
    static void OnHeskChatInitFinish(int code, const HeskText& msg, const HeskText& dataStr);
    static bool HasInit();
    /// Opens a conversation with one user.
    static void CreateRecent(const std::string& uuid);

protected:
    void OnInitPage() override;

private:
    void DoLoginChat();
    void OpenSdkUI();

    TestLine* _inputUuid = nullptr;
    TestLine* _inputNick = nullptr;
};

}  // namespace Marlo::Hesk::Demo
