#include <chrono>
#include <fstream>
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
    Files::Replace(m_picture, "old");
    const std::string page(1 << 20, 'p');
    Files::ReplaceInBackground(m_picture, Slowly(page));
    EXPECT_EQ(Files::Read(m_picture), page);

    Files::ReplaceInBackground(m_picture, Slowly("first"));
    Files::ReplaceInBackground(m_picture, [] { return std::string("second"); });
    Files::AwaitWrites(m_picture);
    EXPECT_EQ(OnDisk(m_picture), "second");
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
    Files::Replace(TempFolder() / "plain", "a file, not a folder");
    Files::ReplaceInBackground(TempFolder() / "plain" / "picture.png", Slowly("lost"));
    Files::AwaitWrites();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plain")));
}

}  // namespace
}  // namespace Engine
