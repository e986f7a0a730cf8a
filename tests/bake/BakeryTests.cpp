/*
 * Checks the bakery as a whole: what is baked again after a change, what is removed, what the
 * cache saves and how broken sources are reported. The tests write small sources, run the bake
 * over the same folders repeatedly and compare the report's counts with the files left on disk.
 * Each run therefore depends on the state that the previous one left behind.
 */
#include "BakeTest.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Baking = BakeTest;

/// Counts how often its job really runs.
struct CountingBaker : Baker {
    // Keeps a reference, so the counter must outlive the baker.
    explicit CountingBaker(int& runs) : runs(runs) {}
    bool Accepts(const Source& source) const override { return source.name == "Input"; }
    std::vector<Job> Plan(const Source&) const override {
        // A job names its outputs, the text that stands for its inputs, and the work. The inputs
        // text is constant here, so a second bake has no reason to do the work again.
        return {{{"Output"}, "inputs", [this](const Path& folder) {
                     ++runs;
                     Engine::Files::Replace(folder / "Output", "result");
                 }}};
    }
    int& runs;
};

TEST_F(Baking, RedoesOnlyWhatAChangeTouchesAndRemovesOnlyItsOwnLeftovers) {
    WriteSource("Style/Props.svg", R"(<svg viewBox="0 0 9 9"><circle id="dot" r="3"/></svg>)");
    WriteSource("Art/Dot.svg", R"(<svg viewBox="0 0 9 9"><use href="#dot"/></svg>)");
    WriteSource("Square.svg", R"(<svg viewBox="0 0 9 9"><rect width="4" height="4"/></svg>)");
    WriteAsset("Stranger.txt", "not baked");
    // Two assets come from four sources of this test and its fixture: the files under Style only
    // feed the others.
    EXPECT_EQ(RunBake().baked, 2);
    EXPECT_EQ(RunBake().baked, 0);

    WriteSource("Style/Props.svg", R"(<svg viewBox="0 0 9 9"><circle id="dot" r="4"/></svg>)");
    // Only Dot.svg uses the circle from Props.svg, so Square.svg must stay untouched.
    EXPECT_EQ(RunBake().baked, 1);
    fs::remove(m_folders.assets / "Square.png");
    // A missing output counts as baked again even though its source is unchanged.
    EXPECT_EQ(RunBake().baked, 1);

    // A damaged asset, cut in half or with a byte changed, is baked again.
    const std::string square = Engine::Files::Read(m_folders.assets / "Square.png").value();
    std::string flipped = square;
    // Flipping one bit keeps the length, so comparing file sizes would not notice this damage.
    flipped[square.size() / 2] ^= 1;
    for (const std::string& damaged : {square.substr(0, square.size() / 2), flipped}) {
        Engine::Files::Replace(m_folders.assets / "Square.png", damaged);
        EXPECT_EQ(RunBake().baked, 1);
        EXPECT_EQ(Engine::Files::Read(m_folders.assets / "Square.png"), square);
    }

    fs::remove(m_folders.content / "Art/Dot.svg");
    EXPECT_EQ(RunBake().removed, 1);
    // Dot.png was the only file in Art, so the emptied folder has to go too.
    EXPECT_FALSE(fs::exists(m_folders.assets / "Art"));
    EXPECT_TRUE(fs::exists(m_folders.assets / "Stranger.txt"));
}

TEST_F(Baking, FillsAFreshFolderFromTheCache) {
    int runs = 0;
    Bakers bakers;
    bakers.push_back(std::make_unique<CountingBaker>(runs));
    WriteSource("Input", "");
    std::ostringstream progress;
    BakeAll(m_folders, bakers, progress);
    // The same cache with an empty assets folder: the output must appear there while the counter
    // stays at 1.
    BakeAll({m_folders.content, TempFolder() / "fresh", m_folders.cache}, bakers, progress);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Engine::Files::Read(TempFolder() / "fresh/Output"), "result");
}

TEST_F(Baking, NamesABrokenSourceEveryTimeAndBakesTheRest) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    // Each text holds one mistake, and the message must point at it by line, name or value. The
    // class "re" is the start of the palette's "red", so matching by prefix would let it through.
    const Case cases[] = {
        {"A.svg", "<svg viewBox='0 0 9 9'>\n<g></svg>", "line 2"},
        {"A.svg", "<svg/>", "viewBox"},
        {"A.svg", "<svg viewBox='0 0 9 9'><use href='#ghost'/></svg>", "ghost"},
        {"A.svg", "<svg viewBox='0 0 9 9'><g class='re'/></svg>", "\"re\""},
        {"A.svg", "<svg viewBox='0 0 99999 9'/>", "99999"},
        {"A.room.svg", "<svg viewBox='0 0 4096 1024'/>", "data-"},
        {"A.sound.json", "{\n\"Tracks\": [", "line 2"},
        {"A.sound.json", R"({"Tracks": [{"Notes": "A4"}]})", "no sound"},
        {"A.sound.json", R"({"Tracks": [{"Notes": "A4 |"}]})", "bar line"},
        {"A.sounds.json", R"({"Ping": {"Tracks": [{"Notes": "H4"}]}})", "Ping: \"H4\""},
        {"A.cinema.json", R"({"Shots": [{"Second": 1}]})", "shot 1: unknown field \"Second\""},
    };
    WriteSource("Sound.txt", "fine");
    for (const Case& broken : cases) {
        WriteSource(broken.file, broken.text);
        // The second attempt proves that a failure is not remembered as finished work. ElementsAre
        // also demands that the error is the only one.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(RunBake().errors, ElementsAre(AllOf(StartsWith(broken.file), HasSubstr(broken.problem))));
        }
        // Left in place, this source would add its own error to the next case that uses another
        // file name.
        fs::remove(m_folders.content / broken.file);
    }
    EXPECT_TRUE(fs::exists(m_folders.assets / "Sound.txt"));
}

}  // namespace
}  // namespace Bake
