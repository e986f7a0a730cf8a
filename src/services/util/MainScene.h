#pragma once

#include "services/Marlo.h"

namespace Marlo::Common {

/// Brings in the main scene when a room is opened on its own.
class MainScene {
public:
    static constexpr const char* NAME = "_Main";

    /// False once `Init` has had to load the main scene.
    static bool IsRunningbyMain() { return Runtime::Service<MainScene>().m_isRunningByMain; }
    /// Only the first call does anything.
    static void Init();
    static MainScene& Instance();

private:
    bool m_isRunningByMain = true;
    bool m_isLoaded = false;
};

}  // namespace Marlo::Common
