#include "StandardBakers.h"

#include "CopyBaker.h"
#include "cinema/CinemaBaker.h"
#include "picture/PictureBaker.h"
#include "picture/RoomBaker.h"
#include "picture/SheetBaker.h"
#include "sound/SoundBaker.h"

namespace Bake {

Bakers StandardBakers(const Path& contentFolder, const Style& style) {
    // The first to accept a source gets it, so "X.sheet.svg" must come before "X.svg".
    Bakers bakers;
    bakers.push_back(std::make_unique<RoomBaker>(style));
    bakers.push_back(std::make_unique<SheetBaker>(style));
    bakers.push_back(std::make_unique<PictureBaker>(style));
    bakers.push_back(std::make_unique<SoundBaker>(contentFolder));
    bakers.push_back(std::make_unique<CinemaBaker>(style));
    bakers.push_back(std::make_unique<CopyBaker>());
    return bakers;
}

}  // namespace Bake
