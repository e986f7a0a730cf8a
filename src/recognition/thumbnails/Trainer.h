#pragma once

#include "recognition/thumbnails/Recognizer.h"
#include "recognition/thumbnails/ThumbnailSets.h"

namespace ImageRecognition {

/// Grows a thumbnail set by adding each drawing to the symbol that it is recognised as.
class Trainer {
public:
    /// In the data folder, where the letter model has a file of its own.
    static constexpr std::string_view SAVE_FILE = "TrainedThumbnails.bat";

    explicit Trainer(std::shared_ptr<TrainedModel> trainedModel);

    const std::vector<Candidate>& Candidates() const { return m_trainedModel->Candidates; }
    float Threshold() const { return m_trainedModel->Threshold; }

    /// A drawing that is not recognised is left out.
    void Train(const Engine::Texture2D& tester);
    void Train(std::span<const std::shared_ptr<Engine::Texture2D>> testers);

    /// Adds the drawing's thumbnail to a symbol, and saves the set.
    void AddToTrainedBucket(const Engine::Texture2D& texture, std::string_view symbol);

    /// The reference lasts until the next candidate is added.
    Candidate& FindOrAddCandidate(std::string_view symbol);

    /// How many thumbnails a symbol has. Asking adds the symbol to the set.
    int GetBucketSize(std::string_view symbol);

    /// Writes the whole set to SAVE_FILE. Throws std::system_error on failure.
    void SaveTrainModel() const;

    float K = 17;  ///< A thumbnail votes when less than this percentage of it differs.

private:
    std::shared_ptr<TrainedModel> m_trainedModel;
    Recognizer m_recognizer;
};

}  // namespace ImageRecognition
