/*
 * Loads the thumbnail set and lets a recogniser built on its candidate list name the drawing.
 */
#include "recognition/thumbnails/Matcher.h"

#include <stdexcept>

#include "engine/assets/Resources.h"

namespace Marlo::Puzzles {

void Matcher::Init() {
    auto set = Engine::Resources::Load<ImageRecognition::TrainedModal>("TrainedModal");
    if (!set) {
        throw std::runtime_error("The thumbnail set \"TrainedModal\" is missing.");
    }
    // Members change only after the check, so a failed reload keeps the old set. The recogniser
    // points into the set, which this member keeps alive.
    m_trainedModal = std::move(set);
    Threshold = m_trainedModal->Threshold;
    m_recognizer.emplace(m_trainedModal->Candidates);
    m_recognizer->SetThreshold(Threshold);
}

std::string Matcher::Match() const {
    if (!Tester) {
        throw std::logic_error("The matcher has no drawing to match.");
    }
    return m_recognizer->FindSymbolFromKNNPro(*Tester, K);
}

}  // namespace Marlo::Puzzles
