#pragma once

#include "engine/assets/Asset.h"
#include "recognition/thumbnails/Candidate.h"

namespace Marlo::Utilities {
class ObjectGraph;
}

namespace ImageRecognition {

/// A settings asset with the thumbnails of known symbols, each symbol once.
template <class Self, class CandidateType>
class ThumbnailSet : public Engine::Asset {
public:
    static void Reflect(Engine::TypeBuilder<Self>& type) {
        type.Field("Candidates", &Self::Candidates).Field("Threshold", &Self::Threshold);
    }

    std::vector<CandidateType> Candidates;
    std::uint8_t Threshold = DEFAULT_GRAY_THRESHOLD;
};

/// The set that a Matcher reads.
class TrainedModal : public ThumbnailSet<TrainedModal, Candidate> {};

/// The set that a Trainer grows.
class TrainedModel : public ThumbnailSet<TrainedModel, Candidate> {
public:
    /// The form in which BinaryAssetFileSystem stores the set.
    Marlo::Utilities::ObjectGraph ToGraph() const;
};

/// The same two with the pictures kept.
class TrainedFullModal : public ThumbnailSet<TrainedFullModal, CandidatWithTex> {};
class TrainedFullModel : public ThumbnailSet<TrainedFullModel, CandidatWithTex> {};

}  // namespace ImageRecognition
