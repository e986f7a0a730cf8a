#include "sdkdemo/chat/TestChatCustomUI.h"
#include "sdkdemo/kit/DemoImages.h"

namespace Marlo::Hesk::Demo {

namespace {

constexpr std::size_t SUMMARY_LENGTH = 11;  ///< UTF-16 units.
constexpr float VOLUME_POLL_INTERVAL = 0.25f;
constexpr int POP_UP_SIZE = 200;

constexpr Gui::Options STRETCHED{.Height = TestMetrics::LINE_H, .ExpandWidth = true};
constexpr Gui::Options FITTED{.Height = TestMetrics::LINE_H, .ExpandWidth = false};

std::string Summary(const Recent& recent) {
    const std::string text =
        OrEmpty(IsNullOrEmpty(recent.toName) ? recent.toId : recent.toName) + ": " + OrEmpty(recent.content);
    const std::u16string units = StringHelper::ToUtf16(text);
    return units.size() > SUMMARY_LENGTH ? StringHelper::ToUtf8(units.substr(0, SUMMARY_LENGTH)) + "..." : text;
}

void DrawVoice(const Msg& msg, const std::string& before, const std::string& after) {
    const auto voice = std::dynamic_pointer_cast<MsgAttachVoice>(msg.attach);
    if (Gui::Button(fmt::format("{}{} 秒{}", before, voice ? voice->duration : 0, after), FITTED)) {
        TestChatCustomUI::PlayAttachVoice(voice.get());
    }
}

void DrawPicture(const Msg& msg, std::string_view label) {
    Gui::Label(label, FITTED);
    const auto attach = std::dynamic_pointer_cast<MsgAttachImage>(msg.attach);
    if (const DemoUtil::Image image = attach ? DemoUtil::GetImage(attach->path) : nullptr) {
        Gui::ImageLabel(image,
                        {.Width = TestMetrics::IMAGE_H(), .Height = TestMetrics::IMAGE_H(), .ExpandWidth = false});
    }
}

void DrawReceived(const Msg& msg) {
    Gui::Label(OrEmpty(msg.fromName) + "说: ", FITTED);
    if (msg.msgType == MsgType::VOICE) {
        DrawVoice(msg, "[语音] ", "");
    } else if (msg.msgType == MsgType::IMAGE) {
        DrawPicture(msg, "[图片] ");
    } else {
        Gui::Label(OrEmpty(msg.content), STRETCHED);
    }
}

void DrawSent(const Msg& msg) {
    Gui::Label("", STRETCHED);
    if (msg.msgType == MsgType::VOICE) {
        DrawVoice(msg, "", " " + (IsNullOrEmpty(msg.content) ? "[语音]" : *msg.content));
    } else if (msg.msgType == MsgType::IMAGE) {
        DrawPicture(msg, "[图片]");
    } else if (msg.msgType == MsgType::TEXT) {
        Gui::Label(OrEmpty(msg.content), FITTED);
    }
    Gui::Label(" :我", FITTED);
}

}  // namespace

bool TestChatCustomUI::OnCustomGUI() {
    Gui::BeginVertical();
    DrawTitleBar();
    Gui::BeginHorizontal({.ExpandHeight = true});
    DrawRecentList();
    Gui::BeginVertical({.Width = Screen::Width() - RECENT_W(), .ExpandWidth = true});
    DrawMsgList();
    DrawSendBar();
    Gui::EndVertical();
    Gui::EndHorizontal();
    Gui::EndVertical();
    if (_speakButtonPressing) {
        DrawVoicePopUp();
    }
    return true;
}

void TestChatCustomUI::DrawTitleBar() {
    Gui::BeginHorizontal();
    Gui::Label("简易聊天界面Demo");
    if (Gui::Button("返回", {.Height = BAR_H, .ExpandWidth = false})) {
        Back();
    }
    Gui::EndHorizontal();
}

void TestChatCustomUI::DrawRecentList() {
    const Conversations& chats = Chats();
    _recentListPosition = Gui::BeginScrollView(_recentListPosition, {.Width = RECENT_W()});
    std::optional<Recent> chosen;
    for (const Recent& recent : chats._recentList) {
        Gui::BeginHorizontal();
        Gui::SetEnabled(!chats._currentRecent || !chats._currentRecent->isSame(&recent));
        Gui::Button(ChatTypeUtil::GetName(recent.chatType), FITTED);
        if (Gui::Button(Summary(recent), STRETCHED)) {
            chosen = recent;
        }
        Gui::SetEnabled(true);
        Gui::EndHorizontal();
    }
    if (chats._recentList.empty()) {
        Gui::Label("无会话");
        Gui::Label("请返回发起私聊试试...");
    }
    Gui::EndScrollView();
    if (chosen) {
        LoadMsgList(chosen);
    }
}

void TestChatCustomUI::DrawMsgList() {
    Conversations& chats = Chats();
    chats._msgListPosition = Gui::BeginScrollView(chats._msgListPosition,
                                                  {.MinHeight = Screen::Height() - 2 * LINE_H, .ExpandHeight = true});
    if (chats._msgList.empty()) {
        Gui::Label("无消息，发送一条消息试试");
    }
    for (const Msg& msg : chats._msgList) {
        Gui::BeginHorizontal();
        if (msg.dir == MsgDir::RECEIVE) {
            DrawReceived(msg);
        } else {
            DrawSent(msg);
        }
        Gui::EndHorizontal();
    }
    Gui::EndScrollView();
}

void TestChatCustomUI::DrawSendBar() {
    Gui::BeginHorizontal({.ExpandHeight = false});
    Gui::Label("", {.Width = GAP_W});
    DrawTalkButton();
    Gui::Label("", {.Width = GAP_W});
    if (Gui::Button("发图片", FITTED)) {
        PickImage();
    }
    _sendText = Gui::TextField(_sendText, STRETCHED);
    if (Gui::Button("发文字", FITTED)) {
        SendText(_sendText);
    }
    Gui::EndHorizontal();
}

void TestChatCustomUI::DrawTalkButton() {
    const char* caption = _speakButtonPressing ? "松开发送" : "按住说话";
    const bool isHeld = Gui::RepeatButton(caption, FITTED);
    // The measuring pass never reports a held button, so it must not count as a release.
    if (!Gui::IsRepainting() || isHeld == _speakButtonPressing) {
        return;
    }
    _speakButtonPressing = isHeld;
    Trace(caption);
    if (isHeld) {
        StartRecordVoice();
    } else {
        FinishRecordVoice();
    }
}

void TestChatCustomUI::DrawVoicePopUp() {
    if (Time::Now() - _lastGetVolumeTime > VOLUME_POLL_INTERVAL) {
        _lastVolumeValue = GetRecordVolume();
        _lastGetVolumeTime = Time::Now();
    }
    const int x = RECENT_W() + (Screen::Width() - RECENT_W() - POP_UP_SIZE) / 2;
    const int y = (Screen::Height() - POP_UP_SIZE) / 2;
    Gui::ButtonAt(Rect(x, y, POP_UP_SIZE, POP_UP_SIZE), fmt::format("当前音量 {}", _lastVolumeValue));
}

}  // namespace Marlo::Hesk::Demo
