#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "services/audio/PraxStringHelper.h"

namespace Marlo::Utilities::KeyStringHelper {

/// The key that is the fewest edits away from `target`; the first one wins a tie. Throws without items.
template <class T, class KeyGetter>
std::string GetNearestKey(std::string_view target, const std::vector<T>& items, KeyGetter getKey) {
    const auto distance = [&](const T& item) {
        return PraxStringHelper::GetDamerauLevenshteinDistance(getKey(item), target);
    };
    return getKey(items.at(std::ranges::min_element(items, {}, distance) - items.begin()));
}

}  // namespace Marlo::Utilities::KeyStringHelper
