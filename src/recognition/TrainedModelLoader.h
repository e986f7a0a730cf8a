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

/// Unpacks and reads the model on a worker, for the next LoadModel to take instead of doing that work in its own
/// frame, which costs tens of milliseconds. That load still waits for the same fetch and ends in the same frame, and
/// takes the worker's model only if it was read from the very bytes fetched; otherwise, or when the worker could not
/// read it, the load does everything itself and reports what went wrong. A second call before that load does nothing.
void ReadAhead();

}  // namespace ImageRecognition::TrainedModelLoader
