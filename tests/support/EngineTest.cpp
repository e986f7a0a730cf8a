/*
 * Gives a test a temporary folder, a log listener and an engine run that advances by fixed steps.
 * The constructor sets these up in that order, and `Restart` swaps the run while folder and
 * collected log lines stay. All the waiting helpers come down to `Step`, so game time passes by
 * whole frames. Errors gather through `OnLog` until a test takes them or the destructor finds
 * them.
 */
#include "support/EngineTest.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Engine {

EngineTest::EngineTest() {
    // `mkdtemp` writes the chosen name over the X's in place, so it needs a string that may be
    // changed.
    std::string pattern = std::filesystem::temp_directory_path() / "marlo-test-XXXXXX";
    m_folder = mkdtemp(pattern.data());
    // Listening starts before the first run, so errors during startup count too.
    Log::Listeners().Add({this, &EngineTest::OnLog});
    Restart();
}

EngineTest::~EngineTest() {
    // The run ends before the check, so that errors logged during shutdown are caught as well.
    m_runtime.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "Errors were logged that the test did not expect";
    // With an error code the removal reports failure without throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void EngineTest::Restart(const std::function<void(RuntimeOptions&)>& adjust) {
    RuntimeOptions options{.dataFolder = m_folder / "data",
                           .assetFolders = {m_folder / "assets", Files::DefaultAssetsFolder()},
                           .fixedStep = 1.0 / FRAMES_PER_SECOND,
                           .seed = 1};
    if (adjust) {
        adjust(options);
    }
    m_runtime.reset();
    m_runtime.emplace(std::move(options));
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_runtime->Frame();
    }
}

// Rounds to the nearest frame: 0.05 seconds is 3 frames, and 0.005 seconds is 0.3 of one, so none.
void EngineTest::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeout) {
    const float deadline = Time::UnscaledNow() + timeout;
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!condition()) {
        if (Time::UnscaledNow() >= deadline) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineTest::WriteAsset(std::string_view file, std::string_view bytes) const {
    Files::Replace(m_folder / "assets" / file, bytes);
}

SceneObject& EngineTest::Make(std::string_view json, SceneObject* parent) {
    const Template source(Json::Parse(json), "test");
    SceneObject& object = Instantiate(source, parent);
    object.SetName(source.Prototype().Name());
    return object;
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(m_errors, {}); }

void EngineTest::OnLog(LogLevel level, std::string_view message) {
    m_lines.emplace_back(message);
    if (level >= LogLevel::Error) {
        m_errors.emplace_back(message);
    }
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields are the total and the resident size, both in pages: 25600 resident
    // pages of 4096 bytes give 100.
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator stands in for the C library's, whose own figures then read nothing.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that are mapped on their own are missing from `uordblks` and are counted in
    // `hblkhd`.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace Engine
