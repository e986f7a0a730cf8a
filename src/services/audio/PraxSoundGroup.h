#pragma once

#include <optional>
#include <vector>

#include "services/Marlo.h"

namespace Marlo {

struct PraxSound {
    std::string Name;

    static void Reflect(TypeBuilder<PraxSound>& type);
};

/// Sound keys to pick from.
class PraxSoundGroup : public Asset {
public:
    std::vector<PraxSound> Members;

    /// None when there are no members.
    std::optional<std::string> RandomGet() const;

    static void Reflect(TypeBuilder<PraxSoundGroup>& type);
};

}  // namespace Marlo
