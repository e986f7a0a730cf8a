#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "recognition/SVMTrainedModelBinary.h"

namespace Letters {

struct TrainingOptions {
    std::uint32_t seed = 1;
    int exampleCount = 10000;  ///< Memory grows with the square of this: 400 MB as it stands.
};

/// Trains the letter model on generated drawings. The same options give the same model, on any number of cores.
ImageRecognition::SVMTrainedModelBinary TrainModel(const TrainingOptions& options);

/// The content of the "TrainedModal" asset: a few thumbnails of each capital.
Engine::Json MakeThumbnailSet(std::uint32_t seed);

}  // namespace Letters
