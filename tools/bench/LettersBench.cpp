#include "BenchRun.h"
#include "engine/core/Log.h"
#include "engine/system/Screen.h"
#include "letter-page/Page.h"
#include "recognition/TrainedModelLoader.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace ImageRecognition;

void LoadModelNow() {
    Log::SetPrintedLevel(LogLevel::Warning);
    Routine load = TrainedModelLoader::LoadModel();
    while (load.Step()) {
        while (!load.CurrentWait().IsOver(/*isEndOfFrame=*/false)) {
            Runtime::Current().Frame();
        }
    }
    if (TrainedModelLoader::CurrentModel()->CreateSVM().empty()) {
        throw std::runtime_error("The letter model is missing: bake the content first.");
    }
}

/// From the packed file to machines that are ready to run.
void LoadModel(benchmark::State& state) {
    BenchRun run;
    Screen::SetDrawing(false);
    run.MeasureFrames(state, LoadModelNow);
}
FRAME_BENCHMARK("letters/LoadModel", LoadModel);

/// From the cut-out of an A that is 300 pixels tall to its symbol.
void Recognise(benchmark::State& state) {
    BenchRun run;
    Screen::SetDrawing(false);
    LoadModelNow();
    const auto model = TrainedModelLoader::CurrentModel();
    const auto attempt = Letters::WriteOnPage({{{0, 0}, {120, 300}, {240, 0}}, {{45, 110}, {195, 115}}});
    run.MeasureFrames(state,
                      [&] { benchmark::DoNotOptimize(model->Predict(LetterReading::Of(*attempt).Description)); });
}
FRAME_BENCHMARK("letters/Recognise", Recognise);

}  // namespace
}  // namespace Bench
