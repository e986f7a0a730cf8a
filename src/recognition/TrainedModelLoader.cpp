/*
 * Loads the model in up to two stages that meet in one shared LoadedModel service. An optional
 * worker unpacks and parses the file early and leaves its result there as a future. The load
 * routine then moves that future out, fetches the packed bytes, and takes its model from the
 * worker, from the bytes unpacked in memory, or from a file in the data folder, in that order.
 */
#include "recognition/TrainedModelLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/files/BinaryAssetFileSystem.h"
#include "services/files/ZipCompresser.h"

namespace ImageRecognition::TrainedModelLoader {

using namespace Engine;
using namespace Marlo::Utilities;

namespace {

/// What a worker made of the shipped model.
struct ModelReadAhead {
    std::string packed;                            ///< The bytes it was read from.
    std::string writeFailure;                      ///< As ZipCompresser reports it.
    std::shared_ptr<SVMTrainedModelBinary> model;  ///< None when it could not be read.
};

struct LoadedModel {
    std::shared_ptr<SVMTrainedModelBinary> model;
    Background::Future<ModelReadAhead> readAhead;
};

struct ModelFiles {
    Path source;
    Path target;
};

// When the resource lookup finds nothing, the source falls back to a path in the assets folder, so
// later steps and messages still have a path to name.
ModelFiles FilesOfModel() {
    return {Resources::FindFile(PACKED_MODEL_FILE).value_or(Files::AssetsFolder() / PACKED_MODEL_FILE),
            Files::DataFolder() / MODEL_FILE};
}

// Turns an empty parse result into an exception, so that a damaged model takes the same way out as
// other failures: caught on the worker, but ending the routine in LoadModel.
std::shared_ptr<SVMTrainedModelBinary> ModelOf(std::optional<SVMTrainedModelBinary> model, std::string_view from) {
    if (!model) {
        throw SerializationError(fmt::format("There is no model in {}", from));
    }
    return std::make_shared<SVMTrainedModelBinary>(std::move(*model));
}

}  // namespace

std::shared_ptr<SVMTrainedModelBinary> CurrentModel() { return Runtime::Service<LoadedModel>().model; }

void SetCurrentModel(std::shared_ptr<SVMTrainedModelBinary> model) {
    Runtime::Service<LoadedModel>().model = std::move(model);
}

void ReadAhead() {
    Background::Future<ModelReadAhead>& readAhead = Runtime::Service<LoadedModel>().readAhead;
    if (readAhead.valid()) {
        return;
    }
    // The capture is evaluated by the caller, so the paths are looked up before the worker starts
    // and it owns its own copies.
    readAhead = Background::Run([files = FilesOfModel()] {
        ModelReadAhead read;
        try {
            read.packed = Files::Read(files.source).value_or("");
            ZipCompresser::Unpacked unpacked = ZipCompresser::UnpackToFile(read.packed, files.source, files.target);
            read.writeFailure = std::move(unpacked.writeFailure);
            read.model = ModelOf(BinaryAssetFileSystem::DeserializeObject<SVMTrainedModelBinary>(unpacked.bytes),
                                 files.source.string());
        } catch (const std::exception&) {
            // The load does it all again, and says what is wrong.
            read.model = nullptr;
        }
        return read;
    });
}

Routine LoadModel(Action fnPuzzleStartEvent) {
    Log::Info("Start load trained model");
    const auto [source, target] = FilesOfModel();
    Background::Future<ModelReadAhead> readAhead = std::move(Runtime::Service<LoadedModel>().readAhead);
    std::shared_ptr<SVMTrainedModelBinary> takenAhead;
    // Waits for a worker that is still busy, and uses up the future, which is why a valid future
    // after the unpacking means this was never called.
    const auto isReadAhead = [&readAhead, &takenAhead](std::string_view packed) {
        ModelReadAhead read = readAhead.get();
        if (!read.model || read.packed != packed) {
            return false;
        }
        // A failed write does not reject the model, which is already in memory; the worker only
        // records the failure and it is logged here.
        if (!read.writeFailure.empty()) {
            Log::Warning("{}", read.writeFailure);
        }
        takenAhead = std::move(read.model);
        return true;
    };
    // The model is read from what was unpacked, so a data folder that takes no file cannot keep the puzzle shut.
    std::optional<std::string> unpacked;
    co_await ZipCompresser::DecompressToFileAsync(
        source, target, [&unpacked](std::string bytes) { unpacked = std::move(bytes); },
        readAhead.valid() ? isReadAhead : std::function<bool(std::string_view)>());
    if (readAhead.valid()) {
        readAhead.wait();  // The fetch failed; the worker may still be writing the file that is read below.
    }

    // Set first so that a missing file, or an exception from the parsing below, leaves an empty
    // model instead of the previous one.
    SetCurrentModel(std::make_shared<SVMTrainedModelBinary>());
    if (takenAhead) {
        SetCurrentModel(std::move(takenAhead));
        // Called after the model is set, so the callback can already use CurrentModel().
        fnPuzzleStartEvent();
    } else if (unpacked) {
        SetCurrentModel(
            ModelOf(BinaryAssetFileSystem::DeserializeObject<SVMTrainedModelBinary>(*unpacked), source.string()));
        fnPuzzleStartEvent();
    } else if (std::filesystem::exists(target)) {
        // Reached when no bytes were delivered; a file already in the data folder can still serve.
        SetCurrentModel(
            ModelOf(BinaryAssetFileSystem::DeserializeObjectFromFile<SVMTrainedModelBinary>(target), target.string()));
        fnPuzzleStartEvent();
    } else {
        Log::Warning("Trained model file not found:{}", target.string());
    }
    Log::Info("Complete load trained model");
}

}  // namespace ImageRecognition::TrainedModelLoader
