#pragma once

#include <map>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "recognition/SVMTrainedModelBinary.h"

namespace Letters {

/// For each written letter, how often it was read as each symbol.
using Confusion = std::map<std::string, std::map<std::string, int>>;

/// Reads every line {"letter": "K", "strokes": [[[x, y], ...], ...]} of a file as the puzzle would; y points up, and
/// one unit is `scale` pixels of the page. Throws an error that names the line for a bad one.
Confusion ReadHandwriting(const Engine::Path& file, const ImageRecognition::SVMTrainedModelBinary& model, float scale);

/// The shares of A, C and K read right ("capitals"), of a read as either A ("small_a"), and of all other letters given
/// any symbol ("others_accepted"). Null for a group without samples.
Engine::Json Summarise(const Confusion& confusion);

}  // namespace Letters
