#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "recognition/SVMTrainedModelBinary.h"

/// Unpacks the shipped letter model into the data folder, reads it, and keeps it for the rest of the run.
namespace ImageRecognition::TrainedModelLoader {

constexpr std::string_view PACKED_MODEL_FILE = "TrainedModel.bat.gzip";
constexpr std::string_view MODEL_FILE = "TrainedModel.bat";

/// Null before the first load, and empty after a failed one. Each load makes a new object, so whoever holds the
/// previous one can go on using it.
std::shared_ptr<SVMTrainedModelBinary> CurrentModel();
void SetCurrentModel(std::shared_ptr<SVMTrainedModelBinary> model);

/// Start this on a component. The callback runs only on success: a missing model is logged as a warning, and a damaged
/// one ends the routine with a SerializationError.
Engine::Routine LoadModel(Engine::Action fnPuzzleStartEvent = {});

}  // namespace ImageRecognition::TrainedModelLoader
