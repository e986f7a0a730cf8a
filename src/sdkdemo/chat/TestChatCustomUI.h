#pragma once

#include "platform/sdk/chat/MessageRecords.h"
#include "sdkdemo/kit/TestPage.h"

namespace Marlo::Hesk::Demo {

/// A small chat client on the chat SDK's data commands: conversations, their messages, and a bar that sends text,
/// pictures and voice.
class TestChatCustomUI : public TestPage {
public:
    /// Keeps the current conversation if it is still there, and gives the number of conversations.
    static int LoadRecentList();
    /// Selects a conversation and loads its messages.
    static void LoadMsgList(std::optional<Recent> recent);
    static void LoadMsgList() { LoadMsgList(Chats()._currentRecent); }

    void SendText(const std::string& text);
    void ScaleImageAndSend(const HeskText& path);
    void SendImage(const std::string& path);
    void VoiceToText(const std::string& path, int duration);
    void SendVoice(const std::string& path, int duration, const HeskText& text = {});
    void SendMsg(std::optional<Msg> msg);

    static void StartRecordVoice();
    static void FinishRecordVoice();
    static void CancelRecordVoice();
    /// From 0 to 10.
    static int GetRecordVolume();
    /// Stops the voice instead when it is the one that is playing.
    static void PlayVoice(const HeskText& path);
    static void PlayAttachVoice(const MsgAttachVoice* attach);

protected:
    void OnInitPage() override;
    bool OnCustomGUI() override;

private:
    /// As last loaded, which the chat page's login does before this page exists.
    struct Conversations {
        std::vector<Recent> _recentList;
        std::optional<Recent> _currentRecent;
        std::vector<Msg> _msgList;
        Vec2 _msgListPosition{};
    };

    static Conversations& Chats() { return Runtime::Service<Conversations>(); }
    static int RECENT_W() { return Screen::Width() / 3; }

    static void OnRecentChange(int code, const HeskText& msg, const HeskText& dataStr);
    void OnRecordState(int code, const HeskText& msg, const HeskText& dataStr);
    void PickImage();

    // TestChatCustomUIDrawing.cpp
    void DrawTitleBar();
    void DrawRecentList();
    static void DrawMsgList();
    void DrawSendBar();
    void DrawTalkButton();
    void DrawVoicePopUp();

    Vec2 _recentListPosition{};
    std::string _sendText = "你好";
    bool _speakButtonPressing = false;
    float _lastGetVolumeTime = 0;
    int _lastVolumeValue = 0;
};

}  // namespace Marlo::Hesk::Demo
