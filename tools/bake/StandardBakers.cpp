/*
 * Builds the list that is searched from front to back for each source, so the order of these calls
 * decides who gets a file that two bakers would accept.
 */
#include "bake/StandardBakers.h"

#include "bake/CopyBaker.h"
#include "bake/TextsBaker.h"
#include "bake/cinema/CinemaBaker.h"
#include "bake/picture/PictureBaker.h"
#include "bake/picture/RegionBaker.h"
#include "bake/picture/RoomBaker.h"
#include "bake/picture/SheetBaker.h"
#include "bake/sound/SoundBaker.h"

namespace Bake {

Bakers StandardBakers(const Path& contentFolder, const Style& style) {
    // The first to accept a source gets it, so "X.sheet.svg" must come before "X.svg".
    Bakers bakers;
    bakers.push_back(std::make_unique<RoomBaker>(style));
    bakers.push_back(std::make_unique<SheetBaker>(style));
    bakers.push_back(std::make_unique<RegionBaker>(style));
    bakers.push_back(std::make_unique<PictureBaker>(style));
    bakers.push_back(std::make_unique<SoundBaker>(contentFolder));
    bakers.push_back(std::make_unique<CinemaBaker>(style));
    bakers.push_back(std::make_unique<TextsBaker>());
    // A baker added below this line would be offered only what CopyBaker refuses, the files of the
    // style folder.
    bakers.push_back(std::make_unique<CopyBaker>());
    return bakers;
}

}  // namespace Bake
