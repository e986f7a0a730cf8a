/*
 * Checks that saved data survives kills, full disks, damaged files and blocked paths, and that
 * records read back after a restart. A change goes at once into a fresh copy named .new, by way of
 * a draft named .new.tmp; some frames later, or at a flush, it is put into the save file itself by
 * way of .tmp. Many tests break one of these steps, restart, and look at values, files and logged
 * errors. Restart drops what is in memory, so what is read after it comes from disk. Child
 * processes stand for a game that dies.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <regex>
#include <thread>

#include "engine/system/Base64.h"
#include "engine/system/Checksums.h"
#include "engine/system/Preferences.h"
#include "framework/analytics/AnalyticsService.h"
#include "services/GameLinks.h"
#include "services/capture/DynamicTexture.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/save/SaveStore.h"
#include "support/EngineTest.h"
#include "support/ForbiddenFile.h"

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Save : public EngineTest {
protected:
    /// Runs `work` in another process, which ends without any clean-up.
    static pid_t Fork(const std::function<void()>& work) {
        // The child starts with a copy of the parent's memory, and _exit skips destructors and
        // exit handlers, so nothing unsaved is written on the way out. The caller has to wait for
        // the child.
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        return child;
    }
};

TEST_F(Save, AnotherProcessReadsItAndItUnscramblesToTheDocument) {
    // Saved by a child so that this process has nothing in memory and must read the file at the
    // end of the test.
    waitpid(Fork([] {
                DeviceCacher::SaveFlowData(FlowMode::DLC, FlowData(Chapter::DLC2, 3));
                SaveStore::Get().Flush();
            }),
            nullptr, 0);

    std::string text = Files::Read(Files::DataFolder() / "saveData.txt").value();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Undone by hand rather than with the store's own function, so a change of the format
        // shows here. The 39 characters of the word repeat: the byte at index 40 is paired with
        // the character at index 1.
        text[i] ^= SaveSetting::I().CodeWord[i % 39];
    }
    const std::string entries = R"({"StringData":[{"Key":"FlowData_DLC","Value":")" +
                                Base64::Encode(R"({"Chapter":8,"Step":3,"PassGroups":[]})") + R"("}],"IntData":[)";
    const std::string rest = R"(],"FloatData":[],"BoolData":[]})";
    // The sum covers the document without its own entry. It is stored signed, so a sum with the
    // top bit set reads as a negative number.
    const auto check = static_cast<std::int32_t>(Crc32(entries + rest));
    EXPECT_EQ(text, fmt::format(R"({}{{"Key":"SaveCheck","Value":{}}}{})", entries, check, rest));
    EXPECT_EQ(DeviceCacher::GetChapter(FlowMode::DLC), Chapter::DLC2);
}

TEST_F(Save, KillingTheWriterLeavesTheOldOrTheNewSave) {
    constexpr int KILLS = 200;
    const std::string longText(20000, 'x');
    SaveStore::Get().SetString("text", longText);
    SaveStore::Get().Flush();
    for (int kill = 0; kill < KILLS; ++kill) {
        const int before = SaveStore::Get().GetInt("count");
        const pid_t writer = Fork([before] {
            // Writes until it is killed, so the signal may land at any point of a save.
            for (int count = before;; ++count) {
                SaveStore::Get().SetInt("count", count);
            }
        });
        // Spreads the kills over less than 5000 microseconds: round 135 waits 4995 and round 136
        // wraps round to 32.
        std::this_thread::sleep_for(std::chrono::microseconds(kill * 37 % 5000));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Restart();
        ASSERT_GE(SaveStore::Get().GetInt("count"), before);
        ASSERT_EQ(SaveStore::Get().GetString("text"), longText);
    }
}

TEST_F(Save, AFullDiskLosesNothingThatWasSaved) {
    DeviceCacher::SaveLanguage("English");
    SaveStore::Get().Flush();
    const pid_t writer = Fork([this] {
        const rlimit tenBytes{10, 10};
        // Writing past the limit raises this signal, which would end the child. Ignored, it lets
        // the write fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        DeviceCacher::SaveLanguage("Lost");
        DeviceCacher::SaveMotion(true);
        // One error, however many saves fail, and the game knows to tell.
        _exit(static_cast<int>(TakeErrors().size()) + (SaveStore::Get().IsFailing() ? 0 : 10));
    });
    int status = 0;
    waitpid(writer, &status, 0);
    // 1 stands for one logged error with the store failing; a store that did not notice would add
    // 10.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "English");
}

TEST_F(Save, ABadFileIsMovedAsideAndABadRecordReadsAsItsDefault) {
    Files::Replace(SaveStore::File(), "not a save");
    SaveStore::Get().SetString("DeviceData", "?");
    EXPECT_EQ(DeviceCacher::DeviceData().MusicVolume, 0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SAVE FILE IN WRONG FORMAT"), HasSubstr("DeviceData")));
    EXPECT_EQ(Files::Read(SaveStore::File().string() + ".bad"), "not a save");
}

/// The save file as the text that it scrambles.
std::string Unscrambled() {
    // Without the flush the newest change might not be in this file yet. Scrambling twice gives
    // the text back, so the same call also unscrambles.
    SaveStore::Get().Flush();
    return SaveStore::Scramble(Files::Read(SaveStore::File()).value(), SaveSetting::I().CodeWord);
}

TEST_F(Save, AnyDamageIsKeptAsideUnderANewNameAndToldOnceAndThePicturesStay) {
    DeviceCacher::Init(true);
    DeviceCacher::SaveFlowData(FlowMode::Ingame, FlowData(Chapter::Ch2, 3));
    DeviceCacher::SaveLanguage("English");
    const Path picture =
        DeviceCacher::ExternalSavefileDirectory() / (std::string("Kitchen") + DynamicTexture::FILE_ENDING);
    Files::Replace(picture, "painted");
    const std::string checked = Unscrambled();
    // As the game wrote it before it kept a checksum.
    const std::string older = std::regex_replace(checked, std::regex(R"(\{"Key":"SaveCheck","Value":-?\d+\})"), "");
    // Swaps the value of the flow record. The pattern stops at the next quote, which Base64 never
    // contains, nor does it contain a dollar sign, which the replacement would treat as special.
    const auto withFlow = [](const std::string& text, std::string_view flow) {
        return std::regex_replace(text, std::regex(R"("FlowData","Value":"[^"]*")"),
                                  fmt::format(R"("FlowData","Value":"{}")", Base64::Encode(flow)));
    };
    const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        // Changes the first match alone, and throws if there is none, so the damages below cannot
        // silently do nothing.
        return text.replace(text.find(from), from.size(), to);
    };
    // Those made from the older text have no checksum and must be caught by their form or their
    // values. The last two are made from the checked text: the changed step is a valid record by
    // itself, so the sum has to give it away. StringDatq is StringData with a single bit turned, q
    // being 71 and a 61 in hexadecimal.
    const std::vector<std::pair<std::string, std::string>> damages{
        {"a flipped top-level key", replaced(older, "StringData", "StringDatq")},
        {"a key out of place", replaced(older, R"("FlowData")", R"("FlowDatq")")},
        {"a record that is no Base64",
         std::regex_replace(older, std::regex(R"("FlowData","Value":"[^"]*")"), R"("FlowData","Value":"e!!")")},
        {"a record cut short", withFlow(older, R"({"Chapter":2,"Step")")},
        {"a flip that keeps the JSON", withFlow(older, R"({"Chapter":2,"Sxep":3,"PassGroups":[]})")},
        {"chapter 99", withFlow(older, R"({"Chapter":99,"Step":3,"PassGroups":[]})")},
        {"chapter -3", withFlow(older, R"({"Chapter":-3,"Step":3,"PassGroups":[]})")},
        {"a group of another step", withFlow(older, R"({"Chapter":2,"Step":3,"PassGroups":[20401]})")},
        {"a checked save with another step", withFlow(checked, R"({"Chapter":2,"Step":2,"PassGroups":[]})")},
        {"a checked save with a flipped list", replaced(checked, "BoolData", "BoolDat`")},
    };
    std::vector<Path> copies;
    for (const auto& [name, damage] : damages) {
        // Ends the earlier run first, since what it still had to write would otherwise go over the
        // damaged file.
        Restart();
        Files::Replace(SaveStore::File(), SaveStore::Scramble(damage, SaveSetting::I().CodeWord));
        DeviceCacher::Init(true);
        EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch1) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SAVE FILE IN WRONG FORMAT"))) << name;
        const std::optional<Path> copy = SaveStore::Get().TakeDamagedCopy();
        ASSERT_TRUE(copy) << name;
        EXPECT_EQ(SaveStore::Get().TakeDamagedCopy(), std::nullopt) << "told once";
        EXPECT_EQ(Files::Read(*copy), SaveStore::Scramble(damage, SaveSetting::I().CodeWord)) << name;
        EXPECT_TRUE(std::filesystem::exists(picture)) << name;
        copies.push_back(*copy);
    }
    EXPECT_EQ(copies.front(), SaveStore::File().string() + ".bad");
    // Ten damages leave ten copies, from .bad to .bad10, so a later copy does not replace an
    // earlier one.
    EXPECT_EQ(copies.back(), fmt::format("{}.bad{}", SaveStore::File().string(), damages.size()));

    Restart();
    Files::Replace(SaveStore::File(), SaveStore::Scramble(older, SaveSetting::I().CodeWord));
    DeviceCacher::Init(true);
    EXPECT_EQ(DeviceCacher::GetBranchData(FlowMode::Ingame).FlowData.Step, 3) << "a save of the older game";
    EXPECT_EQ(DeviceCacher::Language(), "English");
    EXPECT_EQ(SaveStore::Get().TakeDamagedCopy(), std::nullopt);
}

TEST_F(Save, AFailingWriteIsLoggedOnceAndTriedAgainAtEachChange) {
    DeviceCacher::SaveLanguage("English");
    SaveStore::Get().Flush();
    const Path draft = SaveStore::File().string() + ".tmp";
    // A folder with something in it stands where the draft belongs, so the draft can neither be
    // created nor clear the way by a simple removal.
    std::filesystem::create_directories(draft / "in the way");
    DeviceCacher::SaveLanguage("Lost");
    DeviceCacher::SaveMotion(true);
    // What fails is making the change durable, which is known in the same frame on any machine.
    Step(Files::DurableFile::FRAMES_TO_SYNC - 1);
    // The change is already in the fresh copy; the blocked draft is needed later, when the save
    // file itself is renewed.
    EXPECT_FALSE(SaveStore::Get().IsFailing());
    Step(Files::DurableFile::FRAMES_TO_SYNC + 1);
    EXPECT_TRUE(SaveStore::Get().IsFailing());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

    std::filesystem::remove_all(draft);
    // A new change starts another try, and it carries the two that failed before, as the whole
    // save is written.
    DeviceCacher::SaveTutorial(true);
    Step(Files::DurableFile::FRAMES_TO_SYNC);
    EXPECT_FALSE(SaveStore::Get().IsFailing());
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "Lost");
    EXPECT_TRUE(DeviceCacher::IsMotion());
}

TEST_F(Save, AChangeThatFailedIsWrittenAtTheNextSaveOfItAndAtTheEnd) {
    // This blocks the fresh copy instead, so the failure is known at once, without a frame.
    const Path draft = SaveStore::File().string() + ".new.tmp";
    for (const bool isSavedAgain : {true, false}) {
        Restart();
        // Gives both rounds the same start: without it the second would find the value already
        // true.
        DeviceCacher::SaveMotion(false);
        std::filesystem::create_directories(draft / "in the way");
        DeviceCacher::SaveMotion(true);
        EXPECT_TRUE(SaveStore::Get().IsFailing());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
        std::filesystem::remove_all(draft);
        if (isSavedAgain) {
            // The value equals the one in memory, but that one never reached the disk, so the call
            // must not be passed over as no change.
            DeviceCacher::SaveMotion(true);
            Step(Files::DurableFile::FRAMES_TO_SYNC);
            EXPECT_FALSE(SaveStore::Get().IsFailing());
        }
        Restart();
        EXPECT_TRUE(DeviceCacher::IsMotion()) << (isSavedAgain ? "saved again" : "at the end of the run");
    }
}

TEST_F(Save, ASaveThatCannotBeOpenedIsLeftWhereItIsAndNothingIsWrittenOverIt) {
    DeviceCacher::SaveLanguage("English");
    SaveStore::Get().Flush();
    const std::optional<std::string> saved = Files::Read(SaveStore::File());
    {
        const ForbiddenFile forbidden(SaveStore::File());
        if (!forbidden) {
            GTEST_SKIP() << "the mode of a file cannot be made to count here";
        }
        Restart();
        DeviceCacher::SaveLanguage("Lost");
        Step(Files::DurableFile::FRAMES_TO_SYNC);
        EXPECT_TRUE(SaveStore::Get().IsFailing());
        EXPECT_EQ(SaveStore::Get().TakeDamagedCopy(), std::nullopt) << "it is not damaged";
        EXPECT_EQ(SaveStore::Get().TakeForbiddenFile(), SaveStore::File());
        EXPECT_EQ(SaveStore::Get().TakeForbiddenFile(), std::nullopt) << "told once";
        // Ends the run before the file can be read again, so that a write at its end is refused
        // too.
        Restart();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_FALSE(std::filesystem::exists(SaveStore::File().string() + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(SaveStore::File().string() + ".new"));
    EXPECT_EQ(Files::Read(SaveStore::File()), saved);
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "English");
}

TEST_F(Save, WhatIsNoFileInThePlaceOfAFileOfTheDataFolderIsMovedAsideWithoutWaiting) {
    const std::vector<std::pair<Path, std::function<void()>>> uses{
        {SaveStore::File(), [] { DeviceCacher::SaveLanguage("English"); }},
        {Files::DataFolder() / "preferences.json", [] { Preferences::SetInt("Brush", 3); }},
        {Orvin::Analytics::AnalyticsService::File(),
         [] { Orvin::Analytics::AnalyticsService().Send("Puzzle", Orvin::Analytics::Parameters()); }},
    };
    for (const auto& [file, use] : uses) {
        Restart();
        // Opening a pipe for reading waits until somebody opens it for writing, so code that
        // opened this path in the plain way would hang here.
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        use();
        Restart();
        struct stat status {};
        EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
        EXPECT_TRUE(S_ISREG(status.st_mode)) << file;
        EXPECT_EQ(stat((file.string() + ".bad").c_str(), &status), 0) << file;
        EXPECT_TRUE(S_ISFIFO(status.st_mode)) << file;
        TakeErrors();
    }
    EXPECT_EQ(DeviceCacher::Language(), "English");
    EXPECT_EQ(Preferences::GetInt("Brush"), 3);
}

TEST_F(Save, AnAnalyticsFileThatIsALinkIsReplacedAndWhatItPointsToStays) {
    const Path elsewhere = TempFolder() / "elsewhere";
    Files::Replace(elsewhere, "kept\n");
    std::filesystem::create_symlink(elsewhere, Orvin::Analytics::AnalyticsService::File());
    // The lines behind the link are carried into a new file, and the event is added there, not
    // through the link.
    Orvin::Analytics::AnalyticsService().Send("Puzzle", Orvin::Analytics::Parameters());
    EXPECT_EQ(Files::Read(elsewhere), "kept\n");
    EXPECT_FALSE(std::filesystem::is_symlink(Orvin::Analytics::AnalyticsService::File()));
    EXPECT_EQ(Files::Read(Orvin::Analytics::AnalyticsService::File()),
              "kept\n{\"event\":\"Puzzle\",\"parameters\":{}}\n");
}

TEST_F(Save, AChangeOutlivesAKillAtOnceAndGoesOnDiskOnAWorker) {
    SaveStore::Get().Flush();
    // Counted per thread, so the disk may be waited for on a worker without showing here.
    const int syncs = Files::SyncsOnThisThread();
    DeviceCacher::SaveLanguage("English");
    DeviceCacher::SaveMotion(true);
    Step();
    EXPECT_EQ(Files::SyncsOnThisThread(), syncs) << "a frame waited for the disk";
    Step(Files::DurableFile::FRAMES_TO_SYNC);
    EXPECT_THAT(Unscrambled(), HasSubstr("SaveCheck"));
    EXPECT_FALSE(std::filesystem::exists(SaveStore::File().string() + ".new"));

    // Killed before its change was on disk: the next run takes the change, and puts it there.
    waitpid(Fork([] { DeviceCacher::SaveLanguage("Lost"); }), nullptr, 0);
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "Lost");
    EXPECT_TRUE(DeviceCacher::IsMotion());
    SaveStore::Get().Flush();
    EXPECT_FALSE(std::filesystem::exists(SaveStore::File().string() + ".new"));

    // A machine that crashed before the fresh copy was on disk leaves it cut short, or empty: the file before it
    // stands.
    const std::string whole = SaveStore::Scramble(Unscrambled(), SaveSetting::I().CodeWord);
    DeviceCacher::SaveLanguage("Cut");
    // Empty, half and zeroed: the last has the right size and is told from a good copy by its
    // content alone.
    for (const std::string& cut : {std::string(), whole.substr(0, whole.size() / 2), std::string(whole.size(), '\0')}) {
        // Brings the language into the save file before its fresh copy is spoiled.
        Restart();
        Files::Replace(SaveStore::File().string() + ".new", cut);
        EXPECT_EQ(DeviceCacher::Language(), "Cut");
        EXPECT_THAT(TakeErrors(), ElementsAre());
        EXPECT_EQ(SaveStore::Get().TakeDamagedCopy(), std::nullopt);
    }

    // Killed after the fresh copy's draft was written and before it took the copy's name: the draft is newer. One cut
    // short is passed over.
    const std::string fresh = SaveStore::File().string() + ".new";
    DeviceCacher::SaveLanguage("Older");
    SaveStore::Get().Flush();
    waitpid(Fork([] { DeviceCacher::SaveLanguage("Drafted"); }), nullptr, 0);
    // Builds the state by hand: the newest save becomes the draft, and a copy of the save file,
    // which says Older, takes the name it was meant for.
    std::filesystem::rename(fresh, fresh + ".tmp");
    std::filesystem::copy_file(SaveStore::File(), fresh);
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "Drafted");
    SaveStore::Get().Flush();
    waitpid(Fork([] { DeviceCacher::SaveLanguage("Cut"); }), nullptr, 0);
    // Now the draft is the broken one and the fresh copy holds the newest save.
    Files::Replace(fresh + ".tmp", whole.substr(0, whole.size() / 2));
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "Cut");
    EXPECT_THAT(TakeErrors(), ElementsAre());
    SaveStore::Get().Flush();
    EXPECT_FALSE(std::filesystem::exists(fresh + ".tmp"));

    // The same before the first save was on disk: the game starts anew, and saves.
    Restart();
    // Removes the good file after the restart, so that the half copy is the sole trace of a save.
    std::filesystem::remove(SaveStore::File());
    Files::Replace(SaveStore::File().string() + ".new", whole.substr(0, whole.size() / 2));
    DeviceCacher::SaveLanguage("Anew");
    Step(Files::DurableFile::FRAMES_TO_SYNC);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    EXPECT_FALSE(SaveStore::Get().IsFailing());
    SaveStore::Get().Flush();
    EXPECT_FALSE(std::filesystem::exists(SaveStore::File().string() + ".new"));
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "Anew");
}

TEST_F(Save, AChangeRenamesNoFileOverAnother) {
    // A file system that flushes a file renamed over another would have the frame wait while the disk is busy.
    DeviceCacher::SaveLanguage("English");
    // Does not block, so the reading loop ends once no event is left. The save before it leaves a
    // fresh copy for the next one to remove.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A rename over an existing file reports just the move, with no deletion, so a removal before
    // each rename shows that the name was free.
    ASSERT_GE(inotify_add_watch(watch, SaveStore::File().parent_path().c_str(), IN_MOVED_TO | IN_DELETE), 0);
    const std::string fresh = SaveStore::File().filename().string() + ".new";
    DeviceCacher::SaveLanguage("French");
    DeviceCacher::SaveMotion(true);
    std::vector<std::string> events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length = 0; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && event->name == fresh) {
                events.emplace_back((event->mask & IN_DELETE) != 0 ? "removed" : "renamed to");
            }
            // Events differ in length: the fixed part is followed by len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_THAT(events, ElementsAre("removed", "renamed to", "removed", "renamed to"));
    Restart();
    EXPECT_TRUE(DeviceCacher::IsMotion());
    EXPECT_EQ(DeviceCacher::Language(), "French");
}

TEST_F(Save, AnUnchangedValueWritesNothing) {
    // A link holds the file that was there, so that a file written since cannot take its number.
    const Path held = TempFolder() / "held";
    const auto isWrittenAgain = [&held] {
        SaveStore::Get().Flush();
        struct stat now {};
        struct stat before {};
        stat(SaveStore::File().c_str(), &now);
        // A save replaces the file, so a new number means that it was written; on the first call
        // there is no link yet, and that counts as written.
        const bool isWritten = stat(held.c_str(), &before) != 0 || before.st_ino != now.st_ino;
        std::filesystem::remove(held);
        std::filesystem::create_hard_link(SaveStore::File(), held);
        return isWritten;
    };
    SaveStore::Get().SetBool("HiddenTutorial", true);
    DeviceCacher::SaveLanguage("English");
    EXPECT_TRUE(isWrittenAgain());
    SaveStore::Get().SetBool("HiddenTutorial", true);
    DeviceCacher::SaveLanguage("English");
    SaveStore::Get().DeleteKey("never set");
    EXPECT_FALSE(isWrittenAgain());
    SaveStore::Get().SetBool("HiddenTutorial", false);
    EXPECT_TRUE(isWrittenAgain());
}

/// Makes a file immutable, or mutable again; false where the file system or the user may not.
bool SetImmutable(const Path& file, bool isImmutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool isDone = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // A failed step skips the ones after it, so flags that could not be read are never written
    // back.
    isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return isDone;
}

TEST_F(Save, ADamagedFileThatCannotBeMovedAsideIsNotWrittenOverAndEachSaveTriesAgain) {
    Files::Replace(SaveStore::File(), "not a save");
    if (!SetImmutable(SaveStore::File(), true)) {
        GTEST_SKIP() << "files cannot be made immutable here";
    }
    Restart();
    DeviceCacher::SaveLanguage("Lost");
    DeviceCacher::SaveMotion(true);
    EXPECT_TRUE(SaveStore::Get().IsFailing());
    EXPECT_EQ(SaveStore::Get().TakeDamagedCopy(), std::nullopt) << "there is no copy to tell of yet";
    EXPECT_EQ(Files::Read(SaveStore::File()), "not a save");
    // The checks above do not leave the test when they fail, so this is still reached; an
    // immutable file could not be deleted afterwards.
    SetImmutable(SaveStore::File(), false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("WRONG FORMAT"), HasSubstr("could not be moved aside")));

    // The next save tries the move again. Motion, saved while the store was failing, is written
    // along with it.
    DeviceCacher::SaveLanguage("English");
    EXPECT_FALSE(SaveStore::Get().IsFailing());
    EXPECT_EQ(SaveStore::Get().TakeDamagedCopy(), SaveStore::File().string() + ".bad");
    EXPECT_EQ(Files::Read(SaveStore::File().string() + ".bad"), "not a save");
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "English");
    EXPECT_TRUE(DeviceCacher::IsMotion());
}

TEST_F(Save, AWrongCodeWordIsRefused) {
    EXPECT_THROW(Resources::Override("Settings/SaveSetting", "CodeWord", "too short"), ContentError);
}

TEST_F(Save, HalfDonePuzzlesSurviveARestartButNotAReset) {
    DeviceCacher::SaveMainPaintData({{1, 0}});
    DeviceCacher::SaveStreetStateDLC({{{"Street/Baker", 4}}});
    DeviceCacher::SaveAnalyticChapterTime(Chapter::Ch2, 9);
    Restart();
    DeviceCacher::Init(true);
    EXPECT_THAT(DeviceCacher::GameData().MainPaintCache.PreRenderCompleteness, ElementsAre(1, 0));
    EXPECT_EQ(DeviceCacher::GetAnalyticChapterTime(Chapter::Ch2), 9);

    // Clears the main story's half-done painting; the street's state belongs to the other story
    // and stays.
    DeviceCacher::ResetData(FlowMode::Ingame);
    Restart();
    EXPECT_TRUE(DeviceCacher::GameData().MainPaintCache.PreRenderCompleteness.empty());
    EXPECT_EQ(ToJson(DeviceCacher::GameDataDLC().StreetNPCDataDLC).Dump(),
              R"({"NPCKeys":["Street/Baker"],"NPCStates":[4]})");
}

TEST_F(Save, WithoutRecordingOnlyTheDevicesRecordsAreWritten) {
    DeviceCacher::SaveFlowData(FlowMode::Ingame, FlowData(Chapter::Ch3));
    // Without recording, the stored chapter is neither shown nor changed: it is Ch3 again after
    // the restart, in spite of the reset between.
    DeviceCacher::Init(false);
    EXPECT_TRUE(DeviceCacher::GetBranchData(FlowMode::Ingame).FlowData.IsNewGame(FlowMode::Ingame));
    DeviceCacher::ResetAllDatas();
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch4);
    // An earlier chapter does not lower the mark, which stays at Ch4. It is a device record, so it
    // is written even now.
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch3);
    Restart();
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch3);
    EXPECT_EQ(DeviceCacher::DeviceData().PassChapter, Chapter::Ch4);
}

TEST_F(Save, AChaptersStartCountsTheEarlierPigmentCinemasAsShown) {
    using enum Chapter;
    // A letter is the first one of a flag that is set and a dot stands for one that is not, in the
    // order of the record. Ch4 thus has four shown and two to come, and DLC2 lacks just the third.
    const std::vector<std::tuple<FlowMode, Chapter, std::string>> cases{
        {FlowMode::Ingame, Ch1, "......"}, {FlowMode::Ingame, Ch4, "YGRB.."}, {FlowMode::Ingame, Ch6, "YGRBWP"},
        {FlowMode::DLC, DLC1, "......"},   {FlowMode::DLC, DLC2, "YG.BWP"},   {FlowMode::DLC, DLC3, "YGRBWP"}};
    for (const auto& [mode, chapter, expected] : cases) {
        DeviceCacher::ResetData(mode, FlowData(chapter));
        const Json record = ToJson(DeviceCacher::GetPigmentData(mode));
        std::string shown;
        for (const auto& [name, flag] : record.AsObject()) {
            shown += flag.AsBool() ? name.front() : '.';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Save, ThePaletteOffersThePigmentsInTheNotebook) {
    FlowMode mode = FlowMode::Unknown;
    // Holds the local variable by reference, so the assignment below changes the mode at once; the
    // link must not be called after this test.
    GameLinks::Get().CurrentMode = [&mode] { return mode; };
    GameLinks::Get().HasItem = [](const std::string& item) { return item == "PigmentRed"; };
    // The notebook would say yes to red, so the missing mode alone makes this false.
    EXPECT_FALSE(PigmentCacher::ToColorSwitch().ShowRed) << "before a story is chosen";
    EXPECT_EQ(PigmentCacher::GetCinema(PigmentColor::Red), "");

    mode = FlowMode::Ingame;
    EXPECT_TRUE(PigmentCacher::ToColorSwitch().ShowRed);
    EXPECT_FALSE(PigmentCacher::ToColorSwitch().ShowBlue);
    EXPECT_EQ(PigmentCacher::GetPigmentColor("Key"), PigmentColor::Unknown);
}

}  // namespace
}  // namespace Marlo
