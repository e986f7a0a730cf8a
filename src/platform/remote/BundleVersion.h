#pragma once

#include "services/Marlo.h"

namespace Marlo::Common {

/// A version of the form "1.2.3".
struct BundleVersion {
    enum class CompareResult { Larger, Equal, Smaller };

    int Major = 0;
    int Version = 0;
    int Number = 0;

    BundleVersion() = default;
    /// Empty unless the text has three parts; a part that is no number counts as 0.
    explicit BundleVersion(std::string_view text);

    bool IsEmpty() const { return *this == BundleVersion(); }
    CompareResult Compare(const BundleVersion& target) const;
    auto operator<=>(const BundleVersion&) const = default;
};

}  // namespace Marlo::Common
