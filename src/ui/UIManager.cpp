#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "ui/TemplateLoading.h"
#include "ui/debug/DebugGameFlowUI.h"
#include "ui/debug/DebugUI.h"

namespace Marlo::UI {
namespace {

/// Most of the menu's templates take a fraction of a millisecond to read; the few with many pictures, a few.
constexpr int TEMPLATES_READ_PER_FRAME = 2;

}  // namespace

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

void UIManager::ReadOutgameAhead() {
    m_reading.Stop();
    m_readAhead.clear();
    m_reading = StartRoutine(ReadAhead());
}

Routine UIManager::ReadAhead() {
    // The menu is named by the set, so its templates are known once the set's are read.
    std::vector<std::string> sets{m_pathOutgame};
    std::vector<std::string> read;
    int readInFrame = TEMPLATES_READ_PER_FRAME;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (const std::string& path : TemplatesPlacedFirst(sets[set])) {
            if (std::ranges::find(read, path) != read.end()) {
                continue;  // Placed by both.
            }
            if (++readInFrame > TEMPLATES_READ_PER_FRAME) {
                co_await NextFrame();
                readInFrame = 1;
            }
            read.push_back(path);
            try {
                if (std::shared_ptr<Template> source = Resources::Load<Template>(path)) {
                    m_readAhead.push_back(std::move(source));
                }
            } catch (const ContentError&) {
                co_return;  // The set's own load tells of it.
            }
        }
        if (const OutgameUI* outgame = set == 0 && !m_readAhead.empty()
                                           ? m_readAhead.back()->Prototype().GetComponent<OutgameUI>()
                                           : nullptr) {
            sets.push_back(outgame->MenuPath());
        }
    }
}

void UIManager::LoadIngame(Action onCompleted) {
    IsOutgame = false;
    LoadSet(m_pathIngame, &UIManager::Ingame, std::move(onCompleted));
}

void UIManager::LoadDebug(Action onCompleted) {
    IsOutgame = false;
    LoadSet(m_pathDebug, &UIManager::DebugUI, std::move(onCompleted));
}

void UIManager::UnloadOutgame() {
    m_reading.Stop();
    m_readAhead.clear();
    UnloadChild(Outgame);
}

void UIManager::UnloadIngame() { UnloadChild(Ingame); }

void UIManager::UnloadDebug() { UnloadChild(DebugUI); }

}  // namespace Marlo::UI
