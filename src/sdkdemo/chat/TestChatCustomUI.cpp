#include "sdkdemo/chat/TestChatCustomUI.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/chat/HeskChat.h"
#include "platform/sdk/chat/MsgFactory.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/kit/TraceByCode.h"

namespace Marlo::Hesk::Demo {

namespace {

// What the listeners of recording and playing hear.
constexpr int VOICE_FINISHED = 1;
constexpr int VOICE_STARTED = 2;
constexpr int VOICE_FAILED = -1;
constexpr int RECORD_TIMED_OUT = 3;
constexpr int RECORD_STOPPED = -2;
constexpr int PLAY_STOPPED = 3;

void OnMsgChange(int, const HeskText&, const HeskText& dataStr) {
    const MsgChange change(dataStr);
    std::string text = change.dir == MsgDir::SEND ? "发送消息" : "收到消息";
    for (const Msg& msg : change.msgs.value_or(std::vector<Msg>())) {
        text += "\n" + OrEmpty(IsNullOrEmpty(msg.fromName) ? msg.fromId : msg.fromName) + ": " + OrEmpty(msg.content);
    }
    Trace(text);
}

void OnPlayState(int code, const HeskText& msg, const HeskText&) {
    TraceByCode(code, {{VOICE_FINISHED, "播放完成"},
                       {VOICE_STARTED, "播放开始"},
                       {PLAY_STOPPED, "播放停止"},
                       {VOICE_FAILED, "播放失败 " + OrEmpty(msg)}});
}

}  // namespace

REGISTER_TYPE(TestChatCustomUI, TestPage);

void TestChatCustomUI::OnInitPage() {
    HeskChat::invoke("observeRecentChange", HeskParam(), OnRecentChange);
    HeskChat::invoke("observeMsgChange", HeskParam(), OnMsgChange);
    HeskChat::invoke("setRecordVoiceListener", HeskParam(), {this, &TestChatCustomUI::OnRecordState});
    HeskChat::invoke("setPlayVoiceListener", HeskParam(), OnPlayState);
}

int TestChatCustomUI::LoadRecentList() {
    Conversations& chats = Chats();
    chats._recentList = HeskParam::parseList<Recent>(HeskChat::invoke("getRecents"));
    const auto isCurrent = [&chats](const Recent& recent) {
        return chats._currentRecent && chats._currentRecent->isSame(&recent);
    };
    if (!chats._recentList.empty() && std::ranges::none_of(chats._recentList, isCurrent)) {
        chats._currentRecent = chats._recentList.front();
    }
    return static_cast<int>(chats._recentList.size());
}

void TestChatCustomUI::LoadMsgList(std::optional<Recent> recent) {
    constexpr float SCREENS_TO_THE_END = 5;
    Chats()._currentRecent = recent;
    if (recent) {
        // The demo reads every conversation as a private one.
        HeskParam param{{"chatType", EnumName(ChatType::SINGLE)}, {"toId", recent->toId}};
        Chats()._msgList = HeskParam::parseList<Msg>(HeskChat::invoke("getMsgs", param));
        Chats()._msgListPosition.y += SCREENS_TO_THE_END * Screen::Size().y;
    }
}

void TestChatCustomUI::OnRecentChange(int, const HeskText&, const HeskText& dataStr) {
    const RecentChange change(dataStr);
    Trace(fmt::format("监听到会话改变 {} {}", change.state, OrEmpty(ToText(change.recent.get()))));
    LoadRecentList();
    const std::optional<Recent>& current = Chats()._currentRecent;
    if (current && (!change.recent || change.recent->toId == current->toId)) {
        LoadMsgList();
    }
}

void TestChatCustomUI::OnRecordState(int code, const HeskText& msg, const HeskText& dataStr) {
    const HeskParam data(dataStr);
    const int duration = data.get("duration", 0);
    const TextsByCode texts{
        {VOICE_FINISHED, fmt::format("录制完成, {}秒", duration)},
        {VOICE_STARTED, "录制开始"},
        {RECORD_TIMED_OUT, fmt::format("录制超时，自动完成 {}秒", duration)},
        {RECORD_STOPPED, "录制停止"},
        {VOICE_FAILED, "录制失败 " + OrEmpty(msg)},
    };
    TraceByCode(code, texts);
    if (code == VOICE_FINISHED || code == RECORD_TIMED_OUT) {
        VoiceToText(OrEmpty(data["savePath"]), duration);
    }
}

void TestChatCustomUI::SendText(const std::string& text) {
    if (!Chats()._currentRecent) {
        Trace("发文字取消：未选择会话");
    } else if (text.empty()) {
        Trace("发文字取消：内容为空");
    } else {
        SendMsg(MsgFactory::CreateMsgText(*Chats()._currentRecent, text));
    }
}

void TestChatCustomUI::PickImage() {
    const auto onPicked = [this](int code, const HeskText&, const HeskText& dataStr) {
        if (HeskCode::isSucc(code)) {
            ScaleImageAndSend(HeskParam(dataStr)["outputPath"]);
        }
    };
    HeskSDK::invoke("pickImageFromLocal", HeskParam(), {this, onPicked});
}

void TestChatCustomUI::ScaleImageAndSend(const HeskText& path) {
    const HeskText outputPath = HeskChat::invoke("createRandomImagePath");
    const auto onScaled = [this, outputPath](int code, const HeskText& msg, const HeskText&) {
        if (HeskCode::isSucc(code)) {
            SendImage(OrEmpty(outputPath));
        } else {
            Trace("发送取消：图片压缩失败 " + OrEmpty(msg));
        }
    };
    HeskChat::invoke("scaleImage",
                     HeskParam{{"inputPath", path}, {"outputPath", outputPath}, {"maxSize", "960"}, {"quality", "60"}},
                     {this, onScaled});
}

void TestChatCustomUI::SendImage(const std::string& path) {
    if (!DemoUtil::FileExists(path)) {
        Trace("发图片取消：图片不存在 " + path);
    } else if (Chats()._currentRecent) {
        SendMsg(MsgFactory::CreateMsgImage(*Chats()._currentRecent, path));
    }
}

void TestChatCustomUI::VoiceToText(const std::string& path, int duration) {
    const auto onText = [this, path, duration](int code, const HeskText&, const HeskText& dataStr) {
        SendVoice(path, duration, HeskCode::isSucc(code) ? HeskParam(dataStr)["text"] : std::nullopt);
    };
    HeskChat::invoke("baiduSpeechToText", HeskParam{{"voicePath", path}, {"format", "amr"}, {"rate", "8000"}},
                     {this, onText});
}

void TestChatCustomUI::SendVoice(const std::string& path, int duration, const HeskText& text) {
    if (!DemoUtil::FileExists(path)) {
        Trace("发语音取消：语音不存在 " + path);
    } else if (!Chats()._currentRecent) {
        Trace("发语音取消：未选择会话");
    } else if (duration <= 0) {
        Trace("发语音取消：录音时间太短");
    } else {
        Msg msg = MsgFactory::CreateMsgVoice(*Chats()._currentRecent, path, duration);
        if (!IsNullOrEmpty(text)) {
            msg.content = text;
        }
        SendMsg(std::move(msg));
    }
}

void TestChatCustomUI::SendMsg(std::optional<Msg> msg) {
    if (!msg) {
        Trace("发送消息取消: msg 为 null");
        return;
    }
    const auto onSent = [this, isText = msg->msgType == MsgType::TEXT](int code, const HeskText&, const HeskText&) {
        if (HeskCode::isSucc(code) && isText) {
            _sendText.clear();
        }
    };
    HeskChat::invoke("sendMsg", *msg, {this, onSent});
}

void TestChatCustomUI::StartRecordVoice() {
    const HeskText path = HeskChat::invoke("createRandomVoicePath");
    HeskChat::invoke("startRecordVoice", HeskParam{{"savePath", path}, {"timeOutMs", "10000"}}, IgnoreReply);
}

void TestChatCustomUI::FinishRecordVoice() { HeskChat::invoke("finishRecordVoice", HeskParam(), IgnoreReply); }

void TestChatCustomUI::CancelRecordVoice() { HeskChat::invoke("cancelRecordVoice", HeskParam(), IgnoreReply); }

int TestChatCustomUI::GetRecordVolume() {
    constexpr std::int64_t MAX_VOLUME = 10;
    constexpr int MAX_AMPLITUDE = 32767;
    return static_cast<int>(HeskParam::parseValue(HeskChat::invoke("getRecordVoiceAmplitude"), 0) * MAX_VOLUME /
                            MAX_AMPLITUDE);
}

void TestChatCustomUI::PlayVoice(const HeskText& path) {
    if (HeskParam::parseValue(HeskChat::invoke("isPlayingVoice"), false) &&
        HeskChat::invoke("getPlayingVoicePath") == path) {
        HeskChat::invoke("stopPlayVoice");
    } else {
        HeskChat::invoke("startPlayVoice", HeskParam{{"voicePath", path}});
    }
}

void TestChatCustomUI::PlayAttachVoice(const MsgAttachVoice* attach) {
    if (attach) {
        Trace("播放 " + OrEmpty(attach->url));
        PlayVoice(attach->path);
    } else {
        Trace("播放取消 attach = null");
    }
}

}  // namespace Marlo::Hesk::Demo
