/*
 * Shows or hides a painting's images through their alpha, names the file of its saved picture, and
 * hands that picture to an NPC.
 */
#include "painting/puzzles/PaintingResults.h"

#include "game/npc/NPCHandler.h"
#include "game/npc/NPCManager.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "services/capture/DynamicTexture.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Puzzles::PaintingResults {

void ShowImage(Image& image, bool isShown) { UIHepler::SetImageAlpha(&image, isShown ? 1 : 0, true); }

Path PicturePath(const PaintingSavefileSetting& setting) {
    // The ending is joined to the name first; a further slash would make it a path part.
    return PuzzlePaintBase::SaveDirectory() / (setting.SavefileName + DynamicTexture::FILE_ENDING);
}

void PasteOnNPC(const std::string& npc, const std::shared_ptr<Texture2D>& picture) {
    if (NPCHandler* handler = NPCManager::I().GetHandler(npc)) {
        handler->RefreshNPCDynamicTextures(picture);
    }
}

}  // namespace Marlo::Puzzles::PaintingResults
