#include "ui/UIManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/core/Background.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/extensions/SceneExtensions.h"
#include "ui/TemplateLoading.h"
#include "ui/debug/DebugGameFlowUI.h"
#include "ui/debug/DebugUI.h"
#include "ui/menu/MenuHandler.h"

namespace Marlo::UI {
namespace {

/// Templates, and pictures, read in a frame: most templates take a fraction of a millisecond, and each picture starts
/// decoding on a worker as it is read, so a few at a time leave the cores to the frame that is drawn.
constexpr int READ_PER_FRAME = 2;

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

void UIManager::ReadMenuSetAhead(Callback<Chapter()> openingChapter) {
    m_reading.Stop();
    m_readAhead.clear();
    m_reading = StartRoutine(ReadAhead(std::move(openingChapter)));
}

Routine UIManager::ReadAhead(Callback<Chapter()> openingChapter) {
    // The menu is named by the set, so its templates are known once the set's are read.
    std::vector<std::string> sets{m_pathOutgame};
    std::vector<ContentToRead> read;
    std::shared_ptr<Template> lastRead;
    std::shared_ptr<Template> menu;
    std::array<int, 2> inFrame{};  // Templates and pictures read in this frame.
    for (std::size_t set = 0; set < sets.size(); ++set) {
        // A worker reads and parses the files, and the next frame takes what it found.
        Background::Future<std::vector<ContentToRead>> walk = Background::Run(
            [path = sets[set], folders = Resources::Folders()] { return TemplatesPlacedFirst(path, folders); });
        co_await NextFrame();
        inFrame.fill(0);
        for (const ContentToRead& item : walk.get()) {
            if (std::ranges::find(read, item) != read.end()) {
                continue;  // Placed by both.
            }
            if (++inFrame[item.IsPicture] > READ_PER_FRAME) {
                co_await NextFrame();
                inFrame.fill(0);
                inFrame[item.IsPicture] = 1;
            }
            // The menu's own template takes longest, as it copies all that it places: it waits for the black frame
            // in which the story's screens are gone and the set is asked for, which costs least.
            const bool isMenu = set > 0 && item.Path == sets.back();
            if (isMenu) {
                co_await Until([this] { return IsLoading; });
            }
            read.push_back(item);
            try {
                if (item.IsPicture) {
                    m_readAhead.push_back(Resources::Load<Sprite>(item.Path));
                } else if ((lastRead = Resources::Load<Template>(item.Path))) {
                    m_readAhead.push_back(lastRead);
                    menu = isMenu ? lastRead : menu;
                }
            } catch (const ContentError&) {
                co_return;  // The set's own load tells of it.
            }
        }
        if (const OutgameUI* outgame =
                set == 0 && lastRead ? lastRead->Prototype().GetComponent<OutgameUI>() : nullptr) {
            sets.push_back(outgame->MenuPath());
        }
    }
    if (!menu) {
        co_return;
    }
    // The menu is made in the next frame and first drawn in the one after, fading in over its backdrop: this frame
    // and the next send the backdrop, whose six and a half megabytes of device memory that first draw would otherwise
    // make besides drawing the rest.
    std::vector<std::weak_ptr<Texture>> pictures =
        ExtensionMethods::LargestFirst(MenuHandler::BackdropPictures(menu->Prototype(), openingChapter()));
    co_await ExtensionMethods::SendPicturesAhead(std::move(pictures));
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
