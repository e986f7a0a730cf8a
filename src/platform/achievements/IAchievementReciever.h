#pragma once

#include "services/Marlo.h"

namespace Marlo::Achievement {

/// Keeps completed achievements; a store's service would go behind this. Each operation tells whether it worked.
class IAchievementReciever {
public:
    virtual ~IAchievementReciever() = default;

    virtual bool Set(const std::string& key) = 0;
    virtual bool Reset() = 0;
    virtual bool Get(const std::string& key, bool& isTrigger) const = 0;
};

}  // namespace Marlo::Achievement
