#pragma once

#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

/// With `LimitRectInput` off, a stroke may begin on anything below an object that has this.
class IPaintArea {
public:
    virtual ~IPaintArea() = default;
};

/// No stroke begins on this object or on one below it.
class PuzzleIgnorePaintComponent : public Component {};

}  // namespace TuschWerk
