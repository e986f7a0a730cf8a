/*
 * Loads the main scene on first need, with its flags in one shared service.
 */
#include "services/util/MainScene.h"

#include <utility>

namespace Marlo::Common {

void MainScene::Init() {
    MainScene& self = Runtime::Service<MainScene>();
    // The exchange marks the work as done even when the scene is already there, so later calls
    // stop here.
    if (!std::exchange(self.m_isLoaded, true) && !Scenes::IsLoaded(NAME) && !Scenes::IsLoading(NAME)) {
        Scenes::Load(NAME);
        self.m_isRunningByMain = false;
    }
}

MainScene& MainScene::Instance() {
    Init();
    return Runtime::Service<MainScene>();
}

}  // namespace Marlo::Common
