#pragma once

#include "services/Marlo.h"

namespace Marlo::Common {

/// A plug-in from outside that wants to be started with the game.
class IThirdPaty {
public:
    virtual ~IThirdPaty() = default;

    virtual void Init() = 0;
};

/// Starts the plug-ins, of which this edition has none.
class ThirdPartyPluginController {
public:
    ThirdPartyPluginController() = default;
    explicit ThirdPartyPluginController(std::vector<std::unique_ptr<IThirdPaty>> sdks) : m_SDKs(std::move(sdks)) {}

    /// Only the first call counts.
    void InitSDKs() {
        if (std::exchange(m_isInit, true)) {
            return;
        }
        for (const auto& sdk : m_SDKs) {
            sdk->Init();
        }
    }

private:
    std::vector<std::unique_ptr<IThirdPaty>> m_SDKs;
    bool m_isInit = false;
};

}  // namespace Marlo::Common
