#include "ui/UIManager.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "ui/TemplateLoading.h"
#include "ui/debug/DebugGameFlowUI.h"
#include "ui/debug/DebugUI.h"

namespace Marlo::UI {

REGISTER_TYPE(UIManager, Component);

void UIManager::Reflect(TypeBuilder<UIManager>& type) {
    type.Field("m_pathCommon", &UIManager::m_pathCommon)
        .Field("m_pathOutgame", &UIManager::m_pathOutgame)
        .Field("m_pathIngame", &UIManager::m_pathIngame)
        .Field("m_pathDebug", &UIManager::m_pathDebug)
        .Field("m_camera", &UIManager::m_camera)
        .Field("m_root", &UIManager::m_root);
}

template <class T>
void UIManager::LoadSet(const std::string& path, Ref<T> UIManager::*set, Action onCompleted, Action onArrived) {
    const auto keep = [this, set, onCompleted](T& loaded) {
        this->*set = &loaded;
        loaded.Canvas().SetCamera(m_camera);
        loaded.Canvas().Fit();
        onCompleted();
    };
    LoadChild<T>(path, *m_root, {this, keep}, std::move(onArrived));
}

void UIManager::LoadCommon(Action onCompleted) { LoadSet(m_pathCommon, &UIManager::CommonUI, std::move(onCompleted)); }

void UIManager::LoadOutgame(Action onCompleted) {
    IsOutgame = true;
    if (std::exchange(IsLoading, true)) {
        Log::Info("Duplicate loading");
        return;
    }
    // Cleared before the menu is made, so that a menu that fails to be made can be asked for again.
    LoadSet(m_pathOutgame, &UIManager::Outgame, std::move(onCompleted), {this, [this] { IsLoading = false; }});
}

void UIManager::LoadIngame(Action onCompleted) {
    IsOutgame = false;
    LoadSet(m_pathIngame, &UIManager::Ingame, std::move(onCompleted));
}

void UIManager::LoadDebug(Action onCompleted) {
    IsOutgame = false;
    LoadSet(m_pathDebug, &UIManager::DebugUI, std::move(onCompleted));
}

void UIManager::UnloadOutgame() { UnloadChild(Outgame); }

void UIManager::UnloadIngame() { UnloadChild(Ingame); }

void UIManager::UnloadDebug() { UnloadChild(DebugUI); }

}  // namespace Marlo::UI
