#pragma once

#include "services/Marlo.h"

namespace Marlo::Utilities::RandomHelper {

/// Gives every order the same chance.
template <class T>
void Shuffle(std::vector<T>& array) {
    for (int i = static_cast<int>(array.size()) - 1; i > 0; --i) {
        std::swap(array[i], array[Random::Range(0, i + 1)]);
    }
}

}  // namespace Marlo::Utilities::RandomHelper
