#include <benchmark/benchmark.h>

#include "engine/core/Json.h"

namespace Bench {
namespace {

/// An object of as many members as the argument says, as a preferences file that a server filled would be.
void ParseObject(benchmark::State& state) {
    std::string text = "{";
    for (int key = 0; key < state.range(0); ++key) {
        fmt::format_to(std::back_inserter(text), R"({}"key {}":{})", key > 0 ? "," : "", key, key);
    }
    text += "}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Json::Parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseObject)->Name("json/ParseObject")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
