#include "fuzz/Fuzzing.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace Fuzzing {
namespace {

std::optional<Engine::Runtime>& Run() {
    static std::optional<Engine::Runtime> run;
    return run;
}

Engine::Path& Folder() {
    static Engine::Path folder;
    return folder;
}

}  // namespace

void Restart() {
    Run().reset();
    Run().emplace(Engine::RuntimeOptions{.dataFolder = Folder() / "data", .seed = 1});
}

void Fail(std::string_view message) {
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace Fuzzing

// Coverage: g++ marks each edge of the readers with a call here, and libFuzzer counts them as its own.
namespace {

constexpr std::size_t EDGES = 1 << 16;
std::uint8_t edgeCounters[EDGES];

}  // namespace

extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* start, std::uint8_t* stop);

extern "C" void __sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++edgeCounters[(place ^ (place >> 16)) % EDGES];
}

// g++ also traces comparisons of floating point numbers, which libFuzzer does not learn from.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_cov_8bit_counters_init(edgeCounters, edgeCounters + EDGES);
    std::string pattern = std::filesystem::temp_directory_path() / "marlo-fuzz-XXXXXX";
    Fuzzing::Folder() = mkdtemp(pattern.data());
    // Above every level, so nothing is printed; a fuzzer tries millions of broken inputs.
    Engine::Log::SetPrintedLevel(static_cast<Engine::LogLevel>(static_cast<int>(Engine::LogLevel::Exception) + 1));
    Fuzzing::Restart();
    if (const char* folder = std::getenv("MARLO_FUZZ_SEEDS")) {
        int number = 0;
        for (const std::string& seed : Fuzzing::Seeds()) {
            Engine::Files::Replace(Engine::Path(folder) / fmt::format("seed-{}", ++number), seed);
        }
    }
    std::atexit([] {
        Fuzzing::Run().reset();
        std::error_code ignored;
        std::filesystem::remove_all(Fuzzing::Folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Files::DataFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    try {
        Fuzzing::Test({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& error) {
        Fuzzing::Fail(error.what());
    }
    return 0;
}
