#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo::Common {

/// A bag of values that components hand to one another.
struct Parameter {
    float FloatParam = 0;
    int IntParam = 0;
    std::string StrParam;

    static void Reflect(TypeBuilder<Parameter>& type) {
        type.Field("FloatParam", &Parameter::FloatParam)
            .Field("IntParam", &Parameter::IntParam)
            .Field("StrParam", &Parameter::StrParam);
    }
};

}  // namespace Marlo::Common
