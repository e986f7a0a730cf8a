#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk {

HeskParam::HeskParam(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) {
        put(pair.Key, pair.Value);
    }
}

void HeskParam::fromJson(const HeskText& json) {
    if (IsNullOrEmpty(json)) {
        return;
    }
    if (json->size() > 1 && json->starts_with('{')) {
        HeskEntity::fromJson(json);
    } else {
        putResult(json);
    }
}

}  // namespace Marlo::Hesk
