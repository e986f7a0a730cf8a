/*
 * Offers two subcommands for the letter model: one trains it and writes it with the thumbnail set
 * into a folder, the other unpacks a model and measures it on a file of pen strokes. CLI11 runs
 * the callback of the chosen subcommand as part of the parse, once the bound variables are filled
 * in. An exception from either job therefore surfaces at the parse and ends as one line on stderr
 * and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/system/Gzip.h"
#include "letters/Scoring.h"
#include "letters/Training.h"
#include "recognition/TrainedModelLoader.h"
#include "services/files/BinaryAssetFileSystem.h"

namespace {

using namespace Engine;
using namespace Marlo::Utilities;
using ImageRecognition::SVMTrainedModelBinary;
using ImageRecognition::TrainedModelLoader::PACKED_MODEL_FILE;

/// Compact JSON with a line for each candidate and each thumbnail, so that a change can be reviewed.
std::string OneRecordALine(const Json& json) {
    std::string text;
    for (const char character : json.Dump()) {
        // The outermost bracket stays on the first line, because the text is still empty there:
        // [{"a":1},{"b":2}] becomes a line with "[" and then an indented line for each record.
        // White space between values means nothing to JSON, so the result still parses.
        if (character == '{' && !text.empty()) {
            text += "\n  ";
        }
        text += character;
    }
    return text + "\n";
}

void Train(const Letters::TrainingOptions& options, const Path& folder) {
    fmt::print(stderr, "Training on {} generated drawings; this takes a minute or so.\n", options.exampleCount);
    // Nothing is written until training and packing are done, so a failure up to there leaves the
    // earlier files in place.
    const std::string model = BinaryAssetFileSystem::SerializeObject(Letters::TrainModel(options));
    const std::string packed = Gzip::Compress(model);
    Files::Replace(folder / PACKED_MODEL_FILE, packed);
    Files::Replace(folder / "TrainedModal.json", OneRecordALine(Letters::MakeThumbnailSet(options.seed)));
    fmt::print("Wrote {}: {} bytes, {} unpacked.\n", (folder / PACKED_MODEL_FILE).string(), packed.size(),
               model.size());
}

void Score(const Path& handwriting, const Path& modelFile, float scale) {
    const std::optional<std::string> packed = Files::Read(modelFile);
    if (!packed) {
        throw std::runtime_error("Cannot read " + modelFile.string());
    }
    // Undoes the packing of `Train` in reverse order: unzip, read the object graph, rebuild the
    // model.
    auto model = SVMTrainedModelBinary::FromGraph(Nrbf::Read(Gzip::Decompress(*packed)));
    model.CreateSVM();

    const Letters::Confusion confusion = Letters::ReadHandwriting(handwriting, model, scale);
    for (const auto& [letter, readings] : confusion) {
        fmt::print("{:<4}", letter);
        for (const auto& [symbol, count] : readings) {
            fmt::print("  {} {}", symbol, count);
        }
        fmt::print("\n");
    }
    fmt::print("{}\n", Letters::Summarise(confusion).Dump());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes and measures the model that reads the letters of the signature.");
    app.require_subcommand(1);
    // Has to come before the subcommands and their options are added, since they take the defaults
    // over when they are created. The help then shows the initial value of each variable, such as
    // 10000 for --examples.
    app.option_defaults()->always_capture_default();

    Letters::TrainingOptions options;
    std::string folder = MARLO_CONTENT_DIR;
    CLI::App* train =
        app.add_subcommand("train", "Rebuild the letter model and the thumbnail set from generated strokes");
    train->add_option("--seed", options.seed, "The same seed gives the same model");
    // Memory grows with the square of the count, so the range spans about 4 MB at 1000 to 6.4 GB
    // at 40000.
    train->add_option("--examples", options.exampleCount, "How many drawings to train on")
        ->check(CLI::Range(1000, 40000));
    train->add_option("--out", folder, "The folder to write to");
    train->callback([&] { Train(options, folder); });

    std::string handwriting;
    std::string model = Path(MARLO_CONTENT_DIR) / PACKED_MODEL_FILE;
    float scale = 1;
    CLI::App* score = app.add_subcommand("score", "Measure the model on pen strokes; the last line is a JSON summary");
    score->add_option("FILE", handwriting, R"(Lines of {"letter": "K", "strokes": [[[x, y], ...], ...]}, y up)")
        ->required();
    score->add_option("--model", model, "The packed model");
    score->add_option("--scale", scale, "Pixels of the page for each unit of the file")->check(CLI::PositiveNumber);
    score->callback([&] { Score(handwriting, model, scale); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here, and `exit` then prints it and returns 0. This handler
        // must stand before the next one, because ParseError derives from std::exception.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "marlo-letters: {}\n", error.what());
        return 1;
    }
    return 0;
}
