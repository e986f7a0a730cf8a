#include "BenchRun.h"
#include "engine/render/Picture.h"

namespace Bench {
namespace {

using namespace Engine;

/// A page as a painting leaves it: washes of colour, with strokes and grain.
Picture PaintedPage() {
    Picture page(1120, 840);
    for (int y = 0; y < page.Height; ++y) {
        for (int x = 0; x < page.Width; ++x) {
            const bool isStroke = (x / 40 + y / 30) % 7 == 0;
            const auto grain = static_cast<std::uint8_t>((x * 31 + y * 17) % 5);
            page.At(x, y) = isStroke ? Color32(200, 60, 40, 255)
                                     : Color32(static_cast<std::uint8_t>(x * 255 / page.Width + grain),
                                               static_cast<std::uint8_t>(y * 255 / page.Height), 120, 255);
        }
    }
    return page;
}

/// A save waits for the painted picture that it refers to, so writing one should cost about what reading it does.
void WritePaintedPage(benchmark::State& state) {
    BenchRun run;
    const Picture page = PaintedPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.EncodePng());
    }
}
FRAME_BENCHMARK("picture/WritePaintedPage", WritePaintedPage);

void ReadPaintedPage(benchmark::State& state) {
    BenchRun run;
    const std::vector<std::uint8_t> png = PaintedPage().EncodePng();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Picture::Decode(png));
    }
}
FRAME_BENCHMARK("picture/ReadPaintedPage", ReadPaintedPage);

}  // namespace
}  // namespace Bench
