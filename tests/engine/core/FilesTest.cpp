/*
 * Checks files written on background threads, and the choice of the folder for the player's data.
 * The write tests make their bytes slowly, so that a reader, a later write or a restart comes
 * while the work is still under way, and then look at the disk directly. The folder tests change
 * environment variables and restart the engine for each case, and the fixture puts the variables
 * back at the end.
 */
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BackgroundWrites : public EngineTest {
protected:
    /// Bytes that take a while to make, as a picture's encoding does.
    static std::function<std::string()> Slowly(std::string bytes) {
        // The bytes live in the returned function, so they outlast the caller while a worker waits
        // to run it.
        return [bytes = std::move(bytes)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return bytes;
        };
    }

    /// Straight from the disk, past the waiting that `Files::Read` does.
    static std::string OnDisk(const Path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    const Path m_picture = Files::DataFolder() / "Saves" / "Page_NPCTex.png";
};

TEST_F(BackgroundWrites, AReaderGetsTheWholeFileAndTheLastWriteWins) {
    // With older content in place, a read that did not wait for the background write would return
    // "old" instead of failing.
    Files::Replace(m_picture, "old");
    const std::string page(1 << 20, 'p');
    Files::ReplaceInBackground(m_picture, Slowly(page));
    EXPECT_EQ(Files::Read(m_picture), page);

    Files::ReplaceInBackground(m_picture, Slowly("first"));
    // Its bytes are ready at once, while those of the first take 100 ms. If the two writes were
    // not kept in order, the first would finish last and win.
    Files::ReplaceInBackground(m_picture, [] { return std::string("second"); });
    Files::AwaitWrites(m_picture);
    EXPECT_EQ(OnDisk(m_picture), "second");
    // No temporary file stays beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(m_picture.string() + ".tmp"));
}

TEST_F(BackgroundWrites, AreOnDiskBeforeAFileWrittenAfterThemAndBeforeTheNextRun) {
    const Path save = Files::DataFolder() / "saveData.txt";
    Files::ReplaceInBackground(m_picture, Slowly("painted"));
    Files::AwaitWrites();
    Files::Replace(save, "passed");
    EXPECT_EQ(OnDisk(m_picture), "painted");

    Files::ReplaceInBackground(m_picture, Slowly("painted again"));
    Restart();
    EXPECT_EQ(OnDisk(m_picture), "painted again");
}

TEST_F(BackgroundWrites, AFailureIsLoggedInALaterFrame) {
    // A plain file stands where the picture needs a folder, so the write must fail.
    Files::Replace(TempFolder() / "plain", "a file, not a folder");
    Files::ReplaceInBackground(TempFolder() / "plain" / "picture.png", Slowly("lost"));
    Files::AwaitWrites();
    // Waiting for the writes does not report the failure itself. The error comes out in the next
    // frame.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plain")));
}

class DataFolder : public EngineTest {
protected:
    // The environment belongs to the whole process, so later tests would see what is left in it.
    // Set finds each name already kept and adds nothing to the map, which keeps this loop valid.
    ~DataFolder() override {
        for (const auto& [name, value] : m_kept) {
            Set(name, value);
        }
    }

    /// Where a run without `--data-dir` keeps the player's files in this environment, or why it has no such folder.
    std::string FolderWith(const std::optional<std::string>& home, const std::optional<std::string>& dataHome) {
        Set("HOME", home);
        Set("XDG_DATA_HOME", dataHome);
        // An empty data folder in the options makes the engine look to the environment, which must
        // be set by then.
        Restart([](RuntimeOptions& options) { options.dataFolder.clear(); });
        try {
            return Files::DataFolder().string();
        } catch (const std::exception& error) {
            return error.what();
        }
    }

private:
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the value from before the first change is kept. A second call would otherwise store
        // the test's own value and restore that.
        if (!m_kept.contains(name)) {
            const char* kept = std::getenv(name.c_str());
            // An unset variable is kept as nullopt, apart from an empty one, so that it is unset
            // again later. The text is copied because the pointer may not survive setenv.
            m_kept[name] = kept ? std::optional<std::string>(kept) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> m_kept;
};

TEST_F(DataFolder, FollowsTheBaseDirectoriesAndSaysWhyThereIsNone) {
    const std::string home = TempFolder() / "home";
    std::filesystem::create_directories(home);
    Files::Replace(TempFolder() / "a file", "");
    const std::string none = "There is no folder for the player's data";
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to the home folder. The
    // last two homes cannot hold new folders: one is a plain file, the other is /proc.
    const std::vector<std::tuple<std::optional<std::string>, std::optional<std::string>, std::string>> cases{
        {home, std::nullopt, home + "/.local/share/marlo"},
        {home, "", home + "/.local/share/marlo"},
        {home, "not/absolute", home + "/.local/share/marlo"},
        {home, TempFolder() / "data home", TempFolder() / "data home" / "marlo"},
        {std::nullopt, std::nullopt, none},
        {"", "", none},
        {TempFolder() / "a file", std::nullopt, none},
        {"/proc", std::nullopt, none},
    };
    for (const auto& [homeValue, dataHome, expected] : cases) {
        const std::string folder = FolderWith(homeValue, dataHome);
        EXPECT_THAT(folder, HasSubstr(expected))
            << homeValue.value_or("(unset)") << ", " << dataHome.value_or("(unset)");
        // In the failing cases the string is a longer error message, so there is no folder to look
        // for.
        if (folder == expected) {
            EXPECT_TRUE(std::filesystem::is_directory(folder));
        }
    }
}

}  // namespace
}  // namespace Engine
