/*
 * Switches the ambience as the chapter changes and remembers the entry it switched to, so that
 * destruction can leave that same ambience.
 */
#include "services/audio/UIAmbience.h"

#include "services/audio/AmbientManager.h"

namespace Marlo {

REGISTER_TYPE(UIAmbience, Component);

void ChapterAmbience::Reflect(TypeBuilder<ChapterAmbience>& type) {
    type.Field("Chapter", &ChapterAmbience::Chapter).Field("Ambience", &ChapterAmbience::Ambience);
}

void UIAmbience::Reflect(TypeBuilder<UIAmbience>& type) {
    type.Field("ChapterAmbiences", &UIAmbience::ChapterAmbiences);
}

void UIAmbience::ChangerChapter(Chapter chapter) {
    // With two entries for one chapter, the first is used.
    const auto entry = std::ranges::find(ChapterAmbiences, chapter, &ChapterAmbience::Chapter);
    if (entry == ChapterAmbiences.end() || (m_currentAmbience && m_currentAmbience->Ambience.Equals(entry->Ambience))) {
        return;
    }
    AmbientManager::I()->Change(entry->Ambience);
    m_currentAmbience = *entry;
}

void UIAmbience::OnDestroy() {
    // The manager is asked for only if an ambience was entered, and may be null by then.
    if (const auto ambience = m_currentAmbience ? AmbientManager::I() : nullptr) {
        ambience->Leave(m_currentAmbience->Ambience);
    }
}

}  // namespace Marlo
