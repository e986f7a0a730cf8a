#pragma once

#include <map>

#include "services/save/SaveRecords.h"

namespace Marlo::Common {

/// The finished regions of the second story's paintings, for this run only.
class DLCCacher {
public:
    /// Forgets them all.
    static void Init() { Paintings().clear(); }
    static void SaveMainPaint(const std::string& key, PaintingCompleteData data) { Paintings()[key] = std::move(data); }

    static std::optional<PaintingCompleteData> TryLoadMainPaint(const std::string& key) {
        return Paintings().contains(key) ? std::optional(Paintings()[key]) : std::nullopt;
    }

private:
    static std::map<std::string, PaintingCompleteData>& Paintings() {
        return Runtime::Service<DLCCacher>().m_paintings;
    }

    std::map<std::string, PaintingCompleteData> m_paintings;
};

}  // namespace Marlo::Common
