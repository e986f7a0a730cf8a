/*
 * Checks the framework's text, table, list, enumeration, random, storage, analytics, logging and
 * template helpers. Most tests run a table of inputs through one function and compare the results
 * as text or JSON, with Reading as the record that passes through tables, JSON and preferences.
 * Stored values are read back after Restart, so they must come from the disk and not from memory.
 * Several cases pin down odd results that callers may depend on, so a changed expectation means
 * changed behaviour.
 */
#include "engine/system/Preferences.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsService.h"
#include "framework/csv/CsvParser.h"
#include "framework/extensions/ColorExtensions.h"
#include "framework/extensions/DateExtensions.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/ObjectExtensions.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/logging/LoggerSettings.h"
#include "framework/project/MissingReferences.h"
#include "framework/project/VellixHelper.h"
#include "framework/storage/DeviceCache.h"
#include "framework/storage/DirectoryHelper.h"
#include "framework/storage/Identity.h"
#include "framework/util/EnumHelper.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/StringHelper.h"
#include "support/EngineTest.h"

namespace Orvin {
namespace {

using namespace ExtensionMethods;
using testing::ElementsAre;
using testing::HasSubstr;
using Framework = EngineTest;

// The negative member is there for the order tests: by value it is first, but the helpers put it
// last.
enum class Tide { Unknown = -1, Low, High };
REFLECT_ENUM(Tide, Unknown, Low, High)

struct Reading {
    std::string place;
    // May be empty, which is written to JSON as null, unlike the other fields, which fall back to
    // their defaults.
    std::optional<int> depth;
    Tide tide = Tide::Low;
    bool isSafe = false;

    // The names match the headings of a table, and the JSON below lists the fields in the order
    // given here.
    static void Reflect(TypeBuilder<Reading>& type) {
        type.Field("place", &Reading::place)
            .Field("depth", &Reading::depth)
            .Field("tide", &Reading::tide)
            .Field("isSafe", &Reading::isSafe);
    }
};

TEST_F(Framework, CsvSplitsQuotedAndUnquotedFields) {
    using Rows = std::vector<CsvReader::Row>;
    // In the first text "\r\n" is one line break and the lone "\r" another, which gives an empty
    // row, while the final "\n" adds none. In the third, a quote inside a bare field is plain
    // text, what follows a closing quote up to the comma is dropped, and a space before a quote
    // makes the field a bare one, so its comma splits it. Read drops a field that is never closed.
    const std::vector<std::pair<std::string, Rows>> cases{
        {"a, b,,c\r\n\rd\n", {{"a", " b", "", "c"}, {""}, {"d"}}},
        {R"("a,b","say ""hi""","")", {{"a,b", R"(say "hi")", ""}}},
        {R"(ab"c,"ab"cd, "e,f")", {{R"(ab"c)", "ab", R"( "e)", R"(f")"}}},
        {"x,\"first\nsecond\",y", {{"x", "first\nsecond", "y"}}},
        {"x,\"never closed", {{"x"}}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(CsvReader::Read(text), rows) << text;
    }
}

TEST_F(Framework, ACsvTableThatCannotBeReadAsWrittenNamesItsLineAndReadsOn) {
    using Rows = std::vector<CsvReader::Row>;
    struct Case {
        std::string Text;
        Rows Read;
        int Line;  ///< 0 for none.
    };
    const std::vector<Case> cases{
        {"A,\"one, \"\"two\"\"\"\nB,\"three\nfour\"\n", {{"A", R"(one, "two")"}, {"B", "three\nfour"}}, 0},
        // A closing quote forgotten: the lines after it were its text, up to a quote that happened to close it.
        {"A,\"one\nB,\"two, too\",x\nC,three", {{"A", "one"}, {"B", "two, too", "x"}, {"C", "three"}}, 1},
        {"A,one\nB,\"two\nC,three", {{"A", "one"}, {"B", "two"}, {"C", "three"}}, 2},
        {"A,\"say \"hi\" now\"\nB,two", {{"A", R"(say "hi" now")"}, {"B", "two"}}, 1},
    };
    for (const Case& test : cases) {
        std::optional<CsvReader::Fault> fault;
        EXPECT_EQ(CsvReader::ReadChecked(test.Text, fault), test.Read) << test.Text;
        EXPECT_EQ(fault ? fault->Line : 0, test.Line) << test.Text;
    }
}

TEST_F(Framework, CsvRowsBecomeRecords) {
    // Columns are matched by heading, so their order is free, and the unknown "note" and the
    // surplus cell are ignored. " 3 " is read as 3, while the text " 7" keeps its space. A tide
    // may be a name or a number. The second row ends early: its empty depth becomes null and the
    // other fields keep their defaults.
    const auto readings =
        CsvParser::DeserializeToList<Reading>("tide,note,depth,isSafe,place\nHigh,x, 3 ,True, 7,extra\n-1,,");
    EXPECT_EQ(ToJson(readings).Dump(), R"([{"place":" 7","depth":3,"tide":1,"isSafe":true},)"
                                       R"({"place":"","depth":null,"tide":-1,"isSafe":false}])");
    EXPECT_THROW(CsvParser::DeserializeToList<Reading>(""), std::invalid_argument);
    // A word for a number, an unknown name, and an empty or blank cell for an enumeration. Only
    // the optional depth may be left empty.
    for (const char* table : {"depth\ndeep", "tide\nRising", "tide,place\n,x", "tide,place\n ,x"}) {
        EXPECT_THAT([&] { CsvParser::DeserializeToList<Reading>(table); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Value convert failed. field:")))
            << table;
    }
}

TEST_F(Framework, TextsAreCutAndRecased) {
    // Padding also cuts from the left, and Right counts characters, not bytes. An underscore goes
    // before an ASCII capital that follows a small letter or digit: a run such as "XML" is not
    // split, and É is made small without one. A wide character takes two columns, so a width of 3
    // has room for one. A broken byte becomes U+FFFD, 75.9 seconds lose their fraction, and 0.5 *
    // 255 = 127.5 is cut to 7F.
    const std::vector<std::pair<std::string, std::string>> cases{
        {PadLeftWithZero("7", 3), "007"},
        {PadLeftWithZero("12345", 3), "345"},
        {Right("灯塔abc", 4), "塔abc"},
        {ToTitleUpper("_hello__world", '_'), "HelloWorld"},
        {ToUnderscoreCase("MyValue2X"), "my_value2_x"},
        {ToUnderscoreCase("XMLValue"), "xmlvalue"},
        {ToUnderscoreCase("ÜberCafÉ"), "über_café"},
        {ToUnderscoreCase("ŁÓDŹ ΆΘΉΝΑ МОСКВА ЁЖ ＡＢ İ ȘǍ ẞ ԱՐ Ⴀ"), "łódź άθήνα москва ёж ａｂ i șǎ ß ար ⴀ"},
        {SplitStringByWidth("abc", 6, ".."), "abc"},
        {SplitStringByWidth("abc", 5, ".."), "abc.."},
        {SplitStringByWidth("灯塔岛", 3, ".."), "灯.."},
        {StringHelper::ToUtf8(StringHelper::ToUtf16("😀\xff!")), "😀\uFFFD!"},
        {StringHelper::GetMinuteSecondTime(75.9f), "01:15"},
        {ToHex({1, 0.5f, 0, 0.2f}), "FF7F00"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(Framework, ListsWrapAroundAndKeepTheirFirstEqualElement) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(CircularNext(list, 6), 4);
    // A value that is not in the list counts as standing before the first when going forward, and
    // behind the last when going back.
    EXPECT_EQ(CircularNext(list, 9), 4);
    EXPECT_EQ(CircularPrev(list, 4), 6);
    EXPECT_EQ(CircularPrev(list, 9), 6);
    EXPECT_THROW(CircularNext(std::vector<int>(), 1), std::out_of_range);

    std::vector<int> taken{1, 2, 1, 3};
    // Takes away the first match for each value given: from 1, 2, 1, 3 go the first 1 and the 3,
    // and the 7 is ignored.
    Remove(taken, {1, 3, 7});
    EXPECT_THAT(taken, ElementsAre(2, 1));
    EXPECT_FALSE(TryAdd(taken, 2));
    EXPECT_EQ(IndexOf(taken, 1), 1);
    EXPECT_EQ(*Find(taken, [](int n) { return n < 2; }), 1);
    EXPECT_FALSE(Find(taken, [](int n) { return n > 5; }));

    const std::vector<std::pair<int, char>> keyed{{3, 'a'}, {1, 'b'}, {1, 'c'}};
    // The smallest key is 1, and of the two elements that have it the earlier one is taken.
    EXPECT_EQ(FirstOrderElementOrDefault(keyed, [](const auto& pair) { return pair.first; }).second, 'b');
}

TEST_F(Framework, NegativeMembersOfAnEnumerationComeLast) {
    // The order is Low, High, Unknown. Next stops at the last member, while CircularPrev goes from
    // the first round to it.
    EXPECT_EQ(EnumHelper::Next(Tide::High), Tide::Unknown);
    EXPECT_EQ(EnumHelper::Next(Tide::Unknown), Tide::Unknown);
    EXPECT_EQ(EnumHelper::CircularPrev(Tide::Low), Tide::Unknown);
    EXPECT_EQ(EnumHelper::Parse<Tide>("1"), Tide::High);
    EXPECT_THROW(EnumHelper::Parse<Tide>("high"), std::invalid_argument);
}

TEST_F(Framework, WeightedPicksFollowTheWeights) {
    // A fixed seed makes the draws the same in every run.
    RandomHelper::SetRandomSeed(1);
    int seconds = 0;
    for (int i = 0; i < 1000; ++i) {
        // The first pick is index 0 or 1, so the sum counts how often the second came first. With
        // equal weights about 500 is expected with a standard deviation of about 16, so 60 is a
        // wide margin.
        seconds += RandomHelper::IndexesFromWeightList(std::array{1, 1}, 2).front();
    }
    EXPECT_NEAR(seconds, 500, 60);
    // Asked for as many as there are, it returns each index once: the one with weight first, then
    // those with weight 0 in their own order.
    EXPECT_THAT(RandomHelper::IndexesFromWeightList(std::array{0, 0, 5}, 3), ElementsAre(2, 0, 1));
}

TEST_F(Framework, RecordsAndDatesSurviveInThePreferences) {
    // A leap day, which 2020 has and 2021 has not; below, the same day in 2021 is refused although
    // it fits the pattern.
    const DateTime date = ToDateTime("2020-02-29", "%Y-%m-%d");
    DeviceCache::Set("reading", Reading{"quay", 2});
    SaveDateToPrefs(date, "date", 77);
    Restart();

    Reading reading = DeviceCache::Get<Reading>("reading").value();
    // The copy has no depth, and an empty member is not copied, so the 2 read from the preferences
    // stays while the place changes.
    CopyProperties(reading, DeepClone(Reading{"reef"}));
    EXPECT_EQ(ToJson(reading).Dump(), R"({"place":"reef","depth":2,"tide":0,"isSafe":false})");
    EXPECT_EQ(GetDateFromPrefs("date", 77), date);
    EXPECT_FALSE(IsInDateFormat("2021-02-29", "%Y-%m-%d"));

    Preferences::SetString("reading", "");
    // An empty stored text counts as no record, and the result stays empty even though a fallback
    // is given.
    EXPECT_FALSE(DeviceCache::Get("reading", Reading()));
}

TEST_F(Framework, AnIdentityIsStoredAsItsBareId) {
    struct BoatId final : Identity<int> {
        explicit BoatId(int id) : Identity(id) {}
    };
    // The id is written as a bare number, not as an object with a field. A record that is no
    // identity is refused with an exception.
    EXPECT_EQ(IdentitySerializer::WriteJson(BoatId(7)).Dump(), "7");
    EXPECT_TRUE(IdentitySerializer::ReadJson<BoatId>("7") == BoatId(7));
    EXPECT_THROW(IdentitySerializer::WriteJson(Reading()), std::invalid_argument);
}

TEST_F(Framework, AFailedOverwriteKeepsTheGoodFile) {
    // The function returns a reference, so this assignment sends what is saved below to the test's
    // own folder.
    DirectoryHelper::PersistentDataPaths() = {TempFolder()};
    ASSERT_TRUE(DirectoryHelper::SaveData("deep/file", "good"));
    std::filesystem::create_directory(TempFolder() / "deep/file.tmp");  // Blocks the way of the next write.
    // The data goes to the ".tmp" file first, so the failure comes before the good file is
    // touched.
    EXPECT_FALSE(DirectoryHelper::SaveData("deep/file", "lost"));
    EXPECT_EQ(Files::Read(TempFolder() / "deep/file"), "good");
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(Framework, ADesktopLooksForNoMemoryCard) {
    EXPECT_FALSE(DirectoryHelper::PersistentDataPathExternal());
    // Asking for the path must not create the folder either.
    EXPECT_FALSE(std::filesystem::exists("/mnt/sdcard"));
}

TEST_F(Framework, EachAnalyticsEventIsOneLineWithItsOwnKey) {
    using namespace Analytics;
    AnalyticsManager manager;
    manager.CreateAndRegister(AnalyticsManager::HandlerType::Vellix);
    // Registering the same kind of handler twice must not write every event twice.
    manager.CreateAndRegister(AnalyticsManager::HandlerType::Vellix);
    manager.SendEvent("Puzzle", "Time", 3);
    manager.SendEvent("Flow", "Left");
    manager.SendStandardEvent(StandardEvent::Tutorial::TutorialStep, 2, "look", Parameters());
    // This event writes no line: four are sent and three are expected.
    manager.SendStandardEvent(StandardEvent::User::Id, "name", "x");
    EXPECT_EQ(Files::Read(AnalyticsService::File()),
              R"({"event":"Puzzle","parameters":{"Time":3}})"
              "\n"
              R"({"event":"Flow","parameters":{"Left":null}})"
              "\n"
              R"({"event":"tutorial_step","parameters":{"step_index":2,"id":"look"}})"
              "\n");
}

TEST_F(Framework, TheLoggerWarnsUntilItHasSettingsAndThenFilters) {
    // There are no settings yet, so a warning comes first, and the text is still written, with a
    // size and a colour.
    Logger::Log(LogType::Resource, "one");
    LoggerSettings::I().FontSize = Logger::DEFAULT_SIZE;
    LoggerSettings::I().Setup();
    LoggerSettings::I().SetEnabled(LogType::Resource, true, true);
    // This type was not enabled, so its line is dropped, and it does not appear in the stored
    // filter either.
    Logger::Log(LogType::AssetBundle, "dropped");
    Logger::Log(LogType::Resource, "two");
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("Not implemented"), "<size=13><color=FFFFFFFF>one</color></size>\n",
                                        "<color=#FFFFFFFF>two</color>\n"));
    EXPECT_EQ(DeviceCache::GetJson("Logger.Filter")->Dump(),
              R"({"Infos":[{"m_filter":10001,"Color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"Enabled":true}]})");
}

TEST_F(Framework, ARepairedReferenceIsCopiedToTheTemplateThatWasFound) {
    using namespace Validators;
    // One name contains a slash, so a path has to be a list of names; joined with slashes,
    // "Hinge/Left" would look like two levels.
    constexpr std::string_view BOX =
        R"({"name": "Box", "children": [{"name": "Lid", "MissingReferenceSelecter": {}}, {"name": "Hinge/Left"}]})";
    WriteAsset("Things/Box.template.json", BOX);
    WriteAsset("Things/Other.template.json", "{}");
    const auto found = VellixHelper::SearchTemplates<SceneObject>(TempFolder(), "Things/Box");
    ASSERT_EQ(found.size(), 1u);

    auto& report = SceneObject::Create().AddComponent<MissingReferenceReport>();
    report.Initialize(
        {.MemberName = "m_path", .ComponentType = "MissingReferenceSelecter", .FullPath = {"Box", "Lid"}});
    // The repair is made on a live copy built from the same text. ResetTarget binds the object
    // that FullPath leads to, and UpdateChange then carries the changed member over to the
    // template found on disk.
    report.ResetTarget(Make(BOX));
    report.Message().BoundObject->GetComponent<MissingReferenceSelecter>()->Initialize({.Path = "mended"});
    report.UpdateChange(*found.front());
    EXPECT_EQ(ToJson(*found.front()->GetComponentInChildren<MissingReferenceSelecter>())["m_path"], "mended");

    report.Initialize({.FullPath = {"Box", "Hinge/Left"}});
    report.ResetTarget(*found.front());
    EXPECT_EQ(report.Message().BoundObject->Name(), "Hinge/Left");

    report.Initialize({.FullPath = {}});
    report.ResetTarget(*found.front());
    EXPECT_FALSE(report.Message().BoundObject) << "an empty path names no object, not the root";
}

}  // namespace
}  // namespace Orvin
