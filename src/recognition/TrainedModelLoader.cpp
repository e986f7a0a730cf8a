#include "recognition/TrainedModelLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/files/BinaryAssetFileSystem.h"
#include "services/files/ZipCompresser.h"

namespace ImageRecognition::TrainedModelLoader {

using namespace Engine;
using namespace Marlo::Utilities;

namespace {

struct LoadedModel {
    std::shared_ptr<SVMTrainedModelBinary> model;
};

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

Routine LoadModel(Action fnPuzzleStartEvent) {
    Log::Info("Start load trained model");
    const Path source = Resources::FindFile(PACKED_MODEL_FILE).value_or(Files::AssetsFolder() / PACKED_MODEL_FILE);
    const Path target = Files::DataFolder() / MODEL_FILE;
    // The model is read from what was unpacked, so a data folder that takes no file cannot keep the puzzle shut.
    std::optional<std::string> unpacked;
    co_await ZipCompresser::DecompressToFileAsync(source, target,
                                                  [&unpacked](std::string bytes) { unpacked = std::move(bytes); });

    SetCurrentModel(std::make_shared<SVMTrainedModelBinary>());
    if (unpacked) {
        SetCurrentModel(
            ModelOf(BinaryAssetFileSystem::DeserializeObject<SVMTrainedModelBinary>(*unpacked), source.string()));
        fnPuzzleStartEvent();
    } else if (std::filesystem::exists(target)) {
        SetCurrentModel(
            ModelOf(BinaryAssetFileSystem::DeserializeObjectFromFile<SVMTrainedModelBinary>(target), target.string()));
        fnPuzzleStartEvent();
    } else {
        Log::Warning("Trained model file not found:{}", target.string());
    }
    Log::Info("Complete load trained model");
}

}  // namespace ImageRecognition::TrainedModelLoader
