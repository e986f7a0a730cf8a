#pragma once

#include <iosfwd>
#include <memory>

#include "bake/Baker.h"

namespace Bake {

using Bakers = std::vector<std::unique_ptr<Baker>>;

struct BakeFolders {
    Path content;
    Path assets;
    Path cache;
};

struct BakeReport {
    int baked = 0;                    ///< Jobs whose outputs were made, or fetched from the cache.
    int upToDate = 0;                 ///< Jobs that had nothing to do.
    int removed = 0;                  ///< Assets whose source is gone.
    std::vector<std::string> errors;  ///< Each starts with the name of its source.
};

/// Brings the assets folder up to date with the content folder. Each source goes to the first baker that accepts
/// it. A broken source is reported, and does not stop the others.
BakeReport BakeAll(const BakeFolders& folders, const Bakers& bakers, std::ostream& progress);

}  // namespace Bake
