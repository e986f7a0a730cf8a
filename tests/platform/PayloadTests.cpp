/*
 * Feeds literal JSON to the payload records and to the secret masker, then compares the typed
 * values or the exact text that comes back. Whole strings are compared, so member order, number
 * form and spacing are part of what is pinned here.
 */
#include "platform/sdk/HeskUtil.h"
#include "platform/sdk/chat/MessageRecords.h"
#include "platform/sdk/payloads/PlatformRecords.h"
#include "support/EngineTest.h"

namespace Marlo {

using PayloadTest = EngineTest;

TEST_F(PayloadTest, FreeMembersComeBackInTheSdksForm) {
    // Null members, empty lists and lists of lists are dropped, and nested objects are written
    // after the plain members. A list takes the kind of its first number: [1.5,2] gives [1.5,2.0],
    // but [1,2.5] gives [1,2]. Keys differing only in case are one member, with the first spelling
    // and the last value. 9007199254740993 is 2^53+1, which a double cannot hold, so whole numbers
    // must not pass through one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":true,"b":null,"c":12,"d":""})", R"({"a":"True","c":"12","d":""})"},
        {R"({"Key":"1","KEY":"2"})", R"({"Key":"2"})"},
        {R"({"a":[1.5,2],"b":[1,2.5],"c":[],"d":[[1]]})", R"({"a":[1.5,2.0],"b":[1,2]})"},
        {R"({"o":{"n":1},"s":"x"})", R"({"s":"x","o":{"n":"1"}})"},
        {R"({"ids":[9007199254740993]})", R"({"ids":[9007199254740993]})"},
        {"{", R"({"_result_":"{"})"},
        {"", "{}"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(HeskParam(text).toJson(), written) << text;
    }
    EXPECT_EQ(HeskParam(R"({"l":["a","b"]})")["L"], "[a,b]");
    // A lone brace was kept under _result_ above, but this text throws, so callers can meet both
    // outcomes on bad input.
    EXPECT_THROW(HeskParam("{broken"), JsonError);
}

TEST_F(PayloadTest, TypedRecordsReadLenientlyAndTellAbsentFromEmpty) {
    const HeskResult result(R"({"Code":"1","MSG":"","data":{"uid":"u"},"_id_":"7"})");
    // Declared members match in any case and are written in their declared spelling. An empty msg
    // is written and an absent one is left out, while code is written as 0 even when absent.
    EXPECT_EQ(result.toJson(), R"({"code":1,"msg":"","data":{"uid":"u"},"_id_":"7"})");
    EXPECT_EQ(HeskResult("{}").toJson(), R"({"code":0})");
    // The content may be an object or a string holding JSON. Code 1 is not enough for success,
    // since an empty uid fails.
    EXPECT_TRUE(OauthInfo(R"({"code":1,"content":"{\"uid\":\"u\"}"})").isOauthSucc());
    EXPECT_FALSE(OauthInfo(R"({"code":1,"content":{"uid":""}})").isOauthSucc());
    // The text must be an int as a whole: "1.5" gives the fallback 7, not a truncated 1.
    EXPECT_EQ(HeskParam::parseValue<int>("1.5", 7), 7);
}

TEST_F(PayloadTest, MessagesKeepLongValuesAndRetypeTheirAttachments) {
    const MsgChange change(
        R"({"status":"RECV","dir":1,"msgs":[{"time":9007199254740993,"msgType":"voice","attach":{"duration":4,"isListen":true}}]})");
    EXPECT_EQ(change.dir, MsgDir::RECEIVE);
    // The message is written out and read again, so the long time must survive both passes.
    const Msg msg(change.msgs->at(0).toJson());
    EXPECT_EQ(msg.time, 9007199254740993);
    const auto voice = std::dynamic_pointer_cast<MsgAttachVoice>(msg.attach);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->duration, 4);
    EXPECT_TRUE(voice->isListen);
}

TEST_F(PayloadTest, MarksRenameAndHideProperties) {
    struct Marked : HeskParam {
        HeskText name;
        HeskText local;

        void ListProperties(HeskProperties& properties) override {
            AddProperties(properties, "name, local", name, local);
            // The index follows the order of the names given to AddProperties. The first name
            // before the bar is the one written, and the alias is accepted on reading, in any
            // case.
            properties[0]->Annotate(JsonKeyAttribute{{"nick|alias"}});
            // This mark affects writing alone; the value is still read, as the check on local
            // shows.
            properties[1]->Annotate(JsonKeyOutIgnoreAttribute());
        }
    } record;
    record.fromJson(R"({"ALIAS":"Noor","local":"x"})");
    EXPECT_EQ(record.local, "x");
    EXPECT_EQ(record.toJson(), R"({"nick":"Noor"})");
}

TEST_F(PayloadTest, SecretsAreMaskedAtAnyDepthAndPlainTextOnlyWhereItHoldsOne) {
    // A string that itself holds JSON is masked inside and stays a string, but one that starts
    // like JSON and cannot be parsed is masked whole. The 32-digit hex text is masked even with no
    // name beside it.
    const std::pair<HeskText, std::string> cases[] = {
        {R"({"EXT":{"a":1},"l":[{"token":"s"}],"t":"{\"oauthData\":\"s\"}","uid":"u"})",
         R"({"EXT":"***","l":[{"token":"***"}],"t":"{\"oauthData\":\"***\"}","uid":"u"})"},
        {R"({"access_token":"a","Refresh_Token":"r","password":"p","sign":"s","t":" {\"ext\":","n":"Noor"})",
         R"({"access_token":"***","Refresh_Token":"***","password":"***","sign":"***","t":"***","n":"Noor"})"},
        {R"( {"token":"s"})", R"({"token":"***"})"},
        {R"([{"token":"s"}])", R"([{"token":"***"}])"},
        {R"({"back":"uid=u&sign=s"})", R"({"back":"uid=u&sign=***"})"},
        // A reply's plain data is shown as it is, unless it carries a secret.
        {"true", "true"},
        {"12", "12"},
        {R"("done")", R"("done")"},
        {"成功", "成功"},
        {"token=s&uid=u", "token=***&uid=u"},
        {"https://example.org/back?uid=u&access_token=a", "https://example.org/back?uid=u&access_token=***"},
        {"8f14e45fceea167a5a36dedd4bea2543", "***"},
        {R"("8f14e45fceea167a5a36dedd4bea2543")", R"("***")"},
        {"{broken", "***"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(HeskUtil::MaskSecrets(text), masked) << OrEmpty(text);
    }
}

}  // namespace Marlo
