#include "recognition/thumbnails/Trainer.h"

#include "services/files/BinaryAssetFileSystem.h"

namespace ImageRecognition {

using namespace Engine;

Trainer::Trainer(std::shared_ptr<TrainedModel> trainedModel)
    : m_trainedModel(std::move(trainedModel)), m_recognizer(m_trainedModel->Candidates) {
    m_recognizer.SetThreshold(m_trainedModel->Threshold);
}

void Trainer::Train(const Texture2D& tester) {
    const std::string symbol = m_recognizer.FindSymbolFromKNNPro(tester, K);
    if (!symbol.empty()) {
        AddToTrainedBucket(tester, symbol);
    }
}

void Trainer::Train(std::span<const std::shared_ptr<Texture2D>> testers) {
    for (const auto& tester : testers) {
        Train(*tester);
    }
}

void Trainer::AddToTrainedBucket(const Texture2D& texture, std::string_view symbol) {
    FindOrAddCandidate(symbol).Grays.push_back({ExtensionMethods::GetGrayScaleValuesArray(texture)});
    SaveTrainModel();
}

Candidate& Trainer::FindOrAddCandidate(std::string_view symbol) {
    std::vector<Candidate>& candidates = m_trainedModel->Candidates;
    const auto found = std::ranges::find(candidates, symbol, &Candidate::Symbol);
    return found != candidates.end() ? *found : candidates.emplace_back(Candidate{std::string(symbol), {}});
}

int Trainer::GetBucketSize(std::string_view symbol) {
    return static_cast<int>(FindOrAddCandidate(symbol).Grays.size());
}

void Trainer::SaveTrainModel() const {
    Marlo::Utilities::BinaryAssetFileSystem::SerializeObjectToFile(*m_trainedModel, Files::DataFolder() / SAVE_FILE);
}

}  // namespace ImageRecognition
