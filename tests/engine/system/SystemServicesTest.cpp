/*
 * Checks the engine's encodings, jobs, preferences, messages, address opening and locale lookup,
 * mostly by what is left on disk or in a log afterwards. The preference tests drive frames by hand
 * with Step, end the run with Restart, and then read the file or ask for the value again. Many of
 * them put something in the way of a write, such as a pipe, a directory or a damaged file, and
 * look at which file survives. TakeErrors empties the log it returns, so every call sees what was
 * reported since the last one.
 */
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/system/Base64.h"
#include "engine/system/Checksums.h"
#include "engine/system/Gzip.h"
#include "engine/system/JobHandle.h"
#include "engine/system/MessageQueue.h"
#include "engine/system/Preferences.h"
#include "engine/system/SimulatedDevice.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using SystemServicesTest = EngineTest;

// Keeps what the message queue delivers. Reflect registers "Receive" by name because a sender
// gives the object and the operation as text.
class Letterbox : public Component {
public:
    static void Reflect(TypeBuilder<Letterbox>& type) {
        type.Operation("Receive", [](Letterbox& self, std::string text) { self.Received.push_back(text); });
    }

    std::vector<std::string> Received;
};
REGISTER_TYPE(Letterbox, Component);

TEST(Encodings, MatchTheirStandardsAndRefuseBrokenInput) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The second argument carries the checksum of the bytes before, so "12345" and then "6789"
    // must give the well-known check value of "123456789" in one piece.
    EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926);

    // The s suffix keeps the leading zero byte; as a plain literal that entry would be empty. Its
    // bytes 00 FF FE split into the six-bit values 0, 15, 63 and 62, which are A, P, / and +, so
    // the last two signs of the alphabet are covered too.
    for (const auto& [bytes, text] : {std::pair{""s, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xff\xfe"s, "AP/+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding left out, too much padding, text after the padding, a sign outside the
    // alphabet, and zero bytes where the padding belongs.
    for (const std::string& text : {"Zg"s, "Z==="s, "Zg==Zg=="s, "Z*8="s, "Zg\0\0"s}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }

    for (const std::string& bytes : {""s, std::string(8192, 'a')}) {
        const std::string gzip = Gzip::Compress(bytes);
        EXPECT_TRUE(gzip.starts_with("\x1f\x8b"));
        EXPECT_EQ(Gzip::Decompress(gzip), bytes);
        // The lost byte belongs to the trailer, after all the compressed data. The content could
        // still be unpacked whole, so this holds only if the trailer is checked, even for empty
        // content.
        EXPECT_THROW(Gzip::Decompress(gzip.substr(0, gzip.size() - 1)), std::runtime_error);
        EXPECT_THROW(Gzip::Decompress(bytes), std::runtime_error);
    }
}

TEST(Jobs, RunEveryIndexOnceAndPassOnFailure) {
    std::vector<int> visits(100'000);
    // Each index writes its own element, so the increments need no lock. An index that is skipped
    // or run twice shows up as 0 or 2.
    JobHandle::Schedule(visits.size(), [&](std::size_t index) { ++visits[index]; }).Complete();
    EXPECT_THAT(visits, Each(1));
    {
        // Nobody calls Complete here. The lambda refers to visits, so letting go of the handle has
        // to wait for the work; otherwise some elements would still be 1 at the next check.
        const JobHandle dropped = JobHandle::Schedule(visits.size(), [&](std::size_t index) { ++visits[index]; });
    }
    EXPECT_THAT(visits, Each(2));

    JobHandle failing = JobHandle::Schedule(10, [](std::size_t) { throw std::range_error("bad"); });
    // The exception leaves Complete with its own type, and a job that failed still counts as
    // completed.
    EXPECT_THROW(failing.Complete(), std::range_error);
    EXPECT_TRUE(failing.IsCompleted());
}

TEST_F(SystemServicesTest, PreferencesGoOnDiskOnAWorkerAndOutliveAKillAtOnce) {
    const Path file = Files::DataFolder() / "preferences.json";
    const int syncs = Files::SyncsOnThisThread();
    Preferences::SetString("brush", "round");
    Preferences::Save();
    Step();
    EXPECT_EQ(Files::SyncsOnThisThread(), syncs) << "a frame waited for the disk";
    Step(Files::DurableFile::FRAMES_TO_SYNC);
    EXPECT_EQ(Files::Read(file), R"({"brush":"round"})");

    // Putting a new file in place by a rename gives the path another inode number. The content
    // could not tell a second write from none, as it is the same either way.
    struct stat before {};
    stat(file.c_str(), &before);
    Preferences::SetString("brush", "round");
    Step(Files::DurableFile::FRAMES_TO_SYNC + 1);
    struct stat after {};
    stat(file.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "an unchanged value was written again";

    // The child has its own copy of the memory, and _exit skips destructors and exit handlers, so
    // what survives is what Save itself left on disk before it returned. The parent still has
    // "round" in memory, so "flat" can only come from the disk after the restart.
    const pid_t child = fork();
    if (child == 0) {
        Preferences::SetString("brush", "flat");
        Preferences::Save();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    Restart();
    EXPECT_EQ(Preferences::GetString("brush"), "flat");

    // A machine that crashed before the first file was on disk leaves only a fresh copy cut short: they start anew.
    Restart();
    // Preferences are read at their first use after a restart, so files changed between Restart
    // and SetString are what the new run finds.
    std::filesystem::remove(file);
    Files::Replace(file.string() + ".new", R"({"brush":)");
    Preferences::SetString("brush", "fan");
    Preferences::Save();
    Step(Files::DurableFile::FRAMES_TO_SYNC + 1);
    EXPECT_EQ(Files::Read(file), R"({"brush":"fan"})");
}

TEST_F(SystemServicesTest, OnTheRealClockNoFrameWaitsForASyncThatTheDiskHoldsUp) {
    Restart([](RuntimeOptions& options) { options.fixedStep.reset(); });
    const Path file = Files::DataFolder() / "preferences.json";
    // A pipe where the sync writes holds it until something reads the other end, as a disk far behind would.
    const Path draft = file.string() + ".tmp";
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    constexpr auto HELD = std::chrono::seconds(4);
    // The thread reads until the writer closes its end. If it closed the pipe earlier, the writer
    // would be left without a reader and get SIGPIPE.
    std::thread disk([&draft, HELD] {
        std::this_thread::sleep_for(HELD);
        std::ifstream pipe(draft);
        const std::string written{std::istreambuf_iterator<char>(pipe), {}};
    });
    Preferences::SetString("brush", "round");
    Preferences::Save();
    const auto startedAt = std::chrono::steady_clock::now();
    Step(Files::DurableFile::FRAMES_TO_SYNC + 5);
    // A frame that waited would take about the whole 4 seconds, so a limit of 2 leaves room on a
    // slow machine and still tells the two apart.
    EXPECT_LT(std::chrono::steady_clock::now() - startedAt, HELD / 2) << "a frame waited for the sync";
    disk.join();

    // The sync failed on the pipe, is taken in once done, and the next change goes on disk.
    std::vector<std::string> errors;
    // TakeErrors empties the log, so the list that ends the wait is stored in the condition
    // itself; a second call would find nothing.
    EXPECT_TRUE(RunUntil([&] { return !(errors = TakeErrors()).empty(); }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("preferences.json")));
    Preferences::SetString("brush", "flat");
    Preferences::Save();
    EXPECT_TRUE(RunUntil([&file] { return Files::Read(file) == R"({"brush":"flat"})"; }));
}

TEST_F(SystemServicesTest, PreferencesOutliveTheRunAndABadFileIsKeptAside) {
    // Save is not called in this part: the end of the run has to write the values.
    Preferences::SetString("brush", "画笔");
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("size", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetString("brush"), "画笔");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    // Compared exactly, so the text on disk must hold enough digits to give the same float back.
    EXPECT_EQ(Preferences::GetFloat("size"), 0.1f);
    // The key exists but holds text, so the default given by the caller is returned.
    EXPECT_EQ(Preferences::GetInt("brush", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    // Each damaged file is kept, and so is one that cannot be read at all.
    const Path file = Files::DataFolder() / "preferences.json";
    // The first is no JSON at all, the second is valid JSON but not an object. They are set aside
    // as ".bad" and ".bad2", since a name already taken is not used again.
    for (const std::string damage : {"{\"cut", "[1]"}) {
        Restart();
        Files::Replace(file, damage);
        EXPECT_FALSE(Preferences::HasKey("brush"));
        Preferences::SetInt("count", 2);
        Preferences::Save();
    }
    Restart();
    std::filesystem::remove(file);
    // A directory with something in it cannot be read as a file, yet it can be moved aside whole,
    // which the check for ".bad3/unreadable" shows.
    std::filesystem::create_directories(file / "unreadable");
    Preferences::SetInt("count", 3);
    Preferences::Save();
    EXPECT_EQ(Files::Read(file.string() + ".bad"), "{\"cut");
    EXPECT_EQ(Files::Read(file.string() + ".bad2"), "[1]");
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".bad3/unreadable"));
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

TEST_F(SystemServicesTest, APreferenceThatFailedToBeWrittenIsWrittenAtTheNextSetOfItAndAtTheEnd) {
    // Save puts a fresh copy beside the file during the call, by way of this draft, which is why
    // an obstacle here is reported before any frame has run.
    const Path draft = (Files::DataFolder() / "preferences.json").string() + ".new.tmp";
    // Setting an equal value normally writes nothing. After a failed write it must write again
    // (true), and if nobody sets it again, the end of the run must (false).
    for (const bool isSetAgain : {true, false}) {
        Restart();
        Preferences::SetString("brush", "flat");
        Preferences::Save();
        std::filesystem::create_directories(draft / "in the way");
        Preferences::SetString("brush", "round");
        Preferences::Save();
        EXPECT_FALSE(TakeErrors().empty());
        std::filesystem::remove_all(draft);
        if (isSetAgain) {
            Preferences::SetString("brush", "round");
            Preferences::Save();
            Step(Files::DurableFile::FRAMES_TO_SYNC + 1);
        }
        Restart();
        EXPECT_EQ(Preferences::GetString("brush"), "round") << (isSetAgain ? "set again" : "at the end of the run");
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SystemServicesTest, APreferencesFileFarLargerThanTheGameWritesIsKeptAsideUnread) {
    const Path file = Files::DataFolder() / "preferences.json";
    // Builds an object with numbered keys: keys(2) gives {"key 0":0,"key 1":1}.
    const auto keys = [](int count) {
        std::string text = "{";
        for (int key = 0; key < count; ++key) {
            fmt::format_to(std::back_inserter(text), R"({}"key {}":{})", key > 0 ? "," : "", key, key);
        }
        return text + "}";
    };
    // As a server could have the remote configuration store, a hundred thousand keys, 1.5 MB, froze the game for
    // seconds, since reading an object took time in the square of its size. One a tenth of that size is read whole.
    const std::string huge = keys(100'000);
    // The huge text holds both keys as well, so not finding them means the file was refused. "key
    // 19999" is the last key of the smaller text and shows that it was read to its end.
    for (const auto& [text, isRead] : {std::pair{huge, false}, std::pair{keys(20'000), true}}) {
        SCOPED_TRACE(text.size());
        Files::Replace(file, text);
        Restart();
        EXPECT_EQ(Preferences::HasKey("key 0"), isRead);
        EXPECT_EQ(Preferences::GetInt("key 19999"), isRead ? 19999 : 0);
    }
    // The size shows that the file was moved aside uncut, and the absence of ".bad2" that the
    // smaller one was accepted.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".bad"), huge.size());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad2"));
}

TEST_F(SystemServicesTest, MessagesFromAnotherThreadArriveInOrderInTheNextFrame) {
    const auto& letterbox = SceneObject::Create("Back:Some.Client").AddComponent<Letterbox>();
    // The queue is fetched on the test's own thread, since a capture is initialized before the
    // thread starts. Joining before the check means that an empty letterbox shows messages held
    // back for the frame, not messages still to be sent.
    std::jthread([&queue = MessageQueue::Get()] {
        queue.Send("Back:Some.Client", "Receive", "{\"a\":1}");
        queue.Send("Nobody", "Receive", "lost");
        queue.Send("Back:Some.Client", "Receive", "2");
    }).join();
    EXPECT_TRUE(letterbox.Received.empty());

    Step();
    EXPECT_THAT(letterbox.Received, ElementsAre("{\"a\":1}", "2"));
    // A message to an object that does not exist costs one error and does not stop the one behind
    // it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nobody")));
}

TEST_F(SystemServicesTest, OnlyWebAndMailAddressesAreOpened) {
    // The signs in the first address that a shell would act on must arrive unchanged. The others
    // are a file address, something that looks like an option, a bare path and nothing; they are
    // dropped without an exception.
    for (const char* url : {"https://example.org/a?b=$(c)", "file:///bin/sh", "--help", "/tmp/run.desktop", ""}) {
        Device::Current().OpenUrl(url);
    }
    EXPECT_THAT(Runtime::Service<SimulatedDevice>().OpenedUrls, ElementsAre("https://example.org/a?b=$(c)"));
}

TEST(SystemLanguages, ChineseIsToldApartByCountry) {
    EXPECT_EQ(LanguageOfLocale("zh", "CN"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageOfLocale("zh", "TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("en", "GB"), SystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("xx", ""), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace Engine
