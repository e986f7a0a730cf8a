#include "StandardBakers.h"

#include "CopyBaker.h"
#include "picture/PictureBaker.h"
#include "picture/RoomBaker.h"
#include "picture/SheetBaker.h"

namespace Bake {

Bakers StandardBakers(const Style& style) {
    // The first to accept a source gets it, so "X.sheet.svg" must come before "X.svg".
    Bakers bakers;
    bakers.push_back(std::make_unique<RoomBaker>(style));
    bakers.push_back(std::make_unique<SheetBaker>(style));
    bakers.push_back(std::make_unique<PictureBaker>(style));
    bakers.push_back(std::make_unique<CopyBaker>());
    return bakers;
}

}  // namespace Bake
