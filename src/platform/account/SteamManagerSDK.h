#pragma once

namespace Marlo::Common::SDK {

/// The place for a desktop store's SDK. This edition has none, so there is nothing to start.
class SteamManagerSDK {
public:
    void Init() {}
};

}  // namespace Marlo::Common::SDK
