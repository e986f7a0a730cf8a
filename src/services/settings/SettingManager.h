/*
 * Gives typed access to the settings tables. A getter names a `SettingType`, `Get` passes it to
 * `Require` with a test for the wanted class, and the asset comes back from its slot in
 * `m_assets`. The results refer into the shared tables, so a change made through one is seen by
 * later callers. The flattened lists and the flow keys are built anew on each call.
 */
#pragma once

#include "framework/singletons/Singleton.h"
#include "services/settings/ChapterSetting.h"
#include "services/settings/DebuggerSetting.h"

// Each table is declared with the code that uses it. The getters for them are templates, so that only their
// callers need the declarations.
namespace Marlo {

class PraxAudioSetting;

namespace Achievement {
class AchievementSetting;
}
namespace Cinemas {
class CinemaSetting;
}
namespace Common {
class PigmentSetting;
}
namespace Controllers {
class ControllerSetting;
}
namespace GameFlow {
class FlowTransferSetting;
class GameFlowSetting;
}  // namespace GameFlow
namespace Languages {
class LanguageSetting;
}
namespace NPCs {
class NPCSetting;
}
namespace Panoramics {
class PanoramicSetting;
}
namespace Puzzles {
class PuzzleSetting;
}
namespace Transitions {
class TransitionSetting;
}
namespace UI {
class ItemSetting;
}

}  // namespace Marlo

namespace Marlo::Settings {

class RecordSetting;
// A declaration is enough for returning a reference; a caller that reads the fields needs
// `DeviceSettings.h`.
struct DeviceSetting;

// The values index both `m_assets` and the path list in `SettingManager.cpp`, so they must run
// from 0 without gaps, in the order of that list. `Record` must stay last, because `TYPE_COUNT` is
// taken from it.
enum class SettingType {
    Ingame,
    DLC,
    NPC,
    Puzzle,
    Item,
    Cinema,
    Controller,
    Panoramic,
    Debugger,
    Language,
    LocatingPoint,
    Transition,
    Music,
    Sound,
    Chapter,
    DeviceDependent,
    FlowTransfer,
    IngamePigment,
    DLCPigment,
    Achievement,
    Record,
};

/// Loads each settings asset on first use and keeps it for the run. Asking for one that is missing throws.
class SettingManager : public Singleton<SettingManager> {
public:
    static constexpr const char* SETTING_INGAMEFLOW = "Settings/GameFlowSetting";
    static constexpr const char* SETTING_DLCFLOW = "Settings/DLCFlowSetting";
    static constexpr const char* SETTING_NPC = "Settings/NPCSetting";
    static constexpr const char* SETTING_PUZZLE = "Settings/PuzzleSetting";
    static constexpr const char* SETTING_ITEM = "Settings/ItemSetting";
    static constexpr const char* SETTING_CINEMAS = "Settings/CinemaSetting";
    static constexpr const char* SETTING_CONTROLLER = "Settings/ControllerSettings";
    static constexpr const char* SETTING_PANORAMIC = "Settings/PanoramicSetting";
    static constexpr const char* SETTING_DEBUGGER = "Settings/DebuggerSetting";
    static constexpr const char* SETTING_LANGUAGE = "Languages/LanguageSetting";
    static constexpr const char* SETTING_LOCATING_PT = "Settings/LocatingPointSetting";
    static constexpr const char* SETTING_TRANSITION = "Settings/TransitionSetting";
    static constexpr const char* SETTING_AUDIO = "Settings/AudioSetting";
    static constexpr const char* SETTING_CHAPTER = "Settings/ChapterSetting";
    static constexpr const char* SETTING_DEVICE_DEPENDENT = "Settings/DeviceDependentSettings";
    static constexpr const char* SETTING_GAMEFLOW_TRANSFER = "Settings/FlowTransferSetting";
    static constexpr const char* SETTING_PIGMENT_INGAME = "Settings/PigmentSettingIngame";
    static constexpr const char* SETTING_PIGMENT_DLC = "Settings/PigmentSettingDLC";
    static constexpr const char* SETTING_ACHIEVEMENT = "Settings/AchievementSetting";
    static constexpr const char* SETTING_RECORD = "Settings/RecordSetting";

    static constexpr const char* NO_KEY = "<NoKey>";
    static constexpr const char* All_KEY = "<AllKey>";
    static constexpr const char* PREFIX_ASSETS_RESOURCES = "Assets/Resources/";

    // With `isReload` a filled slot is loaded again. That drops the manager's hold on the old
    // asset, so references taken before must be fetched anew.
    void LoadSetting(SettingType type, bool isReload = false);
    /// Loads a resource, and tells the log reporter how long that took.
    static std::shared_ptr<Asset> Load(const std::string& path);

    // Not const, so a switch changed through it stays changed for later callers until a reload.
    DebuggerSetting& Debugger() { return Get<DebuggerSetting>(SettingType::Debugger); }
    /// For the running platform.
    const Settings::DeviceSetting& DeviceSetting();
    const std::vector<ChapterInfo>& ChapterInfos() { return Get<ChapterSetting>(SettingType::Chapter).Infos; }
    // Null when the table has no row for the chapter.
    const ChapterInfo* GetChapterInfo(Chapter chapter);

    template <class T = GameFlow::GameFlowSetting>
    T& IngameFlowSetting() {
        return Get<T>(SettingType::Ingame);
    }
    template <class T = GameFlow::GameFlowSetting>
    T& DLCFlowSetting() {
        return Get<T>(SettingType::DLC);
    }
    template <class T = GameFlow::FlowTransferSetting>
    T& FlowTransferSetting() {
        return Get<T>(SettingType::FlowTransfer);
    }
    template <class T = Panoramics::PanoramicSetting>
    T& PanoramicSetting() {
        return Get<T>(SettingType::Panoramic);
    }
    template <class T = Transitions::TransitionSetting>
    T& TransitionSetting() {
        return Get<T>(SettingType::Transition);
    }
    template <class T = Languages::LanguageSetting>
    T& LanguageSetting() {
        return Get<T>(SettingType::Language);
    }
    template <class T = PraxAudioSetting>
    T& AudioSetting() {
        // Music and Sound have the same path but separate slots, and this reads the Music one. A
        // reload of Sound therefore does not refill the slot used here.
        return Get<T>(SettingType::Music);
    }
    template <class T = Controllers::ControllerSetting>
    T& ControllerSetting() {
        return Get<T>(SettingType::Controller);
    }
    template <class T = PigmentSetting>
    T& PigmentSettingIngame() {
        return Get<T>(SettingType::IngamePigment);
    }
    template <class T = PigmentSetting>
    T& PigmentSettingDLC() {
        return Get<T>(SettingType::DLCPigment);
    }
    template <class T = Achievement::AchievementSetting>
    T& AchievementSetting() {
        return Get<T>(SettingType::Achievement);
    }
    // The qualified name is needed, since inside this class the plain one means the method.
    template <class T = Settings::RecordSetting>
    T& RecordSetting() {
        return Get<T>(SettingType::Record);
    }
    // The type of `Groups` is known only once `T` is defined, hence `auto`. The `&` keeps the
    // result the table itself, whose rows `Flatten` stamps and points to.
    template <class T = NPCs::NPCSetting>
    auto& NPCGroups() {
        return Get<T>(SettingType::NPC).Groups;
    }
    template <class T = NPCs::NPCSetting>
    auto& NPCCLickCountQuests() {
        return Get<T>(SettingType::NPC).ClickCountQuests;
    }
    template <class T = Puzzles::PuzzleSetting>
    auto& PuzzleGroups() {
        return Get<T>(SettingType::Puzzle).Groups;
    }
    template <class T = Puzzles::PuzzleSetting>
    auto& PuzzlePaceSettings() {
        return Get<T>(SettingType::Puzzle).PaceSetting;
    }
    template <class T = Puzzles::PuzzleSetting>
    auto& PuzzlePassActionEvents() {
        return Get<T>(SettingType::Puzzle).PassActionEvents;
    }
    template <class T = UI::ItemSetting>
    auto& ItemInfos() {
        return Get<T>(SettingType::Item).Infos;
    }
    template <class T = Cinemas::CinemaSetting>
    auto& CinemaInfos() {
        return Get<T>(SettingType::Cinema).Infos;
    }
    template <class T = Panoramics::PanoramicSetting>
    auto& PanoramicInfos() {
        return Get<T>(SettingType::Panoramic).Infos;
    }

    /// The rows of all groups, each stamped with the name of its group.
    template <class T = NPCs::NPCSetting>
    auto NPCInfos() {
        return Flatten(NPCGroups<T>());
    }
    template <class T = Puzzles::PuzzleSetting>
    auto PuzzleInfos() {
        return Flatten(PuzzleGroups<T>());
    }

    /// The ids of a story's flows as text, in the table's order.
    template <class T = GameFlow::GameFlowSetting>
    std::vector<std::string> GetFlowKeys(FlowMode mode, bool /*isNoKey*/ = false, bool /*isAllKey*/ = false) {
        std::vector<std::string> keys;
        // Any other mode gives an empty list and loads neither table.
        if (mode == FlowMode::Ingame || mode == FlowMode::DLC) {
            // Both getters return `T&`, so choosing one copies no table. Rows with the ids 20301
            // and 20302 give "20301" and "20302".
            for (const auto& info : (mode == FlowMode::DLC ? DLCFlowSetting<T>() : IngameFlowSetting<T>()).Infos) {
                keys.push_back(std::to_string(info.GameFlowId.Id));
            }
        }
        return keys;
    }

private:
    static constexpr std::size_t TYPE_COUNT = static_cast<std::size_t>(SettingType::Record) + 1;

    template <class T>
    T& Get(SettingType type) {
        // The cast itself checks nothing; it relies on `Require` having thrown for an asset that
        // is not a `T`.
        return static_cast<T&>(Require(type, &IsInstanceOf<T>));
    }
    Asset& Require(SettingType type, Reader::Filter isRightType);

    // Groups of 2 and 3 rows give 5 pointers, those of the first group first. An empty group adds
    // none.
    template <class Group>
    static auto Flatten(std::vector<Group>& groups) {
        // Takes the row's pointer type from the vector, so one function serves tables with
        // different row classes.
        std::vector<typename decltype(Group::Infos)::pointer> rows;
        for (Group& group : groups) {
            for (auto& row : group.Infos) {
                // Written into the loaded table, over whatever the row held, and again on each
                // call.
                row.Group = group.Group;
                // Points into `group.Infos`, so adding or removing rows there, or reloading the
                // table, can leave the list dangling.
                rows.push_back(&row);
            }
        }
        return rows;
    }

    // The slots share ownership of the assets that the getters refer to. An empty one was not
    // asked for yet, or its load found nothing.
    std::array<std::shared_ptr<Asset>, TYPE_COUNT> m_assets;
};

}  // namespace Marlo::Settings
