// Telling the player what became of the save.

#include "framework/util/StringHelper.h"
#include "game/Main.h"
#include "services/capture/PaintedPictures.h"
#include "services/language/LanguageManager.h"
#include "services/save/SaveStore.h"
#include "ui/UIManager.h"

namespace Marlo {

// Tells at most one piece of news per call, the forbidden file first, then the damaged copy, the
// save and the paintings. The check for a free dialog comes before anything is taken from the
// store, so news waits while it can't be shown.
void Main::TellAboutSaves() {
    if (!(m_isMenuReached || IsPlaying()) || !UIManager::I()->Dialog().IsFree()) {
        return;
    }
    SaveStore& store = SaveStore::Get();
    std::string message;
    if (const std::optional<Path> file = store.TakeForbiddenFile()) {
        // It stays so for the run, so the failure is told with it.
        m_isSaveFailureTold = true;
        message =
            StringHelper::Replace(LanguageManager::I().GetMessage(m_dialogSaveForbidden), "{path}", file->string());
    } else if (const std::optional<Path> copy = store.TakeDamagedCopy()) {
        message = StringHelper::Replace(LanguageManager::I().GetMessage(m_dialogSaveDamaged), "{path}", copy->string());
    } else if (store.IsFailing() != m_isSaveFailureTold) {
        m_isSaveFailureTold = store.IsFailing();
        message = LanguageManager::I().GetMessage(m_isSaveFailureTold ? m_dialogSaveFailed : m_dialogSaveWorks);
    } else if (const bool isFailing = PaintedPictures::Get().IsFailing(); isFailing != m_isPaintingFailureTold) {
        m_isPaintingFailureTold = isFailing;
        message = LanguageManager::I().GetMessage(isFailing ? m_dialogPaintingFailed : m_dialogPaintingWorks);
    } else {
        return;
    }
    UIManager::I()->Dialog().Notify(message, [] { UIManager::I()->Dialog().Hidden(true); });
}

}  // namespace Marlo
