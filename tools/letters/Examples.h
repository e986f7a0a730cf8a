#pragma once

#include <cstdint>
#include <string>

#include "letter-page/Drawing.h"

namespace Letters {

/// A generated drawing to train on.
struct Example {
    std::string symbol;  ///< Empty for a drawing that every machine must refuse.
    Drawing drawing;     ///< In page pixels.
    float penWidth = 0;
};

/// Example number `index` of the endless series that `seed` stands for.
Example MakeExample(std::uint32_t seed, std::uint32_t index);

}  // namespace Letters
