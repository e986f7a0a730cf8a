/*
 * Reads a dotted version into three numbers and compares versions by them.
 */
#include "platform/remote/BundleVersion.h"

#include "platform/sdk/json/HeskEntity.h"

namespace Marlo::Common {

BundleVersion::BundleVersion(std::string_view text) {
    if (const std::vector<std::string> parts = StringHelper::Split(text, '.'); parts.size() == 3) {
        Major = HeskEntity::parseValue(parts[0], 0);
        Version = HeskEntity::parseValue(parts[1], 0);
        Number = HeskEntity::parseValue(parts[2], 0);
    }
}

BundleVersion::CompareResult BundleVersion::Compare(const BundleVersion& target) const {
    if (*this == target) {
        return CompareResult::Equal;
    }
    // Compares `Major`, then `Version`, then `Number`, as numbers and not as text, so "1.10.0" is
    // larger than "1.9.9".
    return *this > target ? CompareResult::Larger : CompareResult::Smaller;
}

}  // namespace Marlo::Common
