/*
 * Defines the texts that serve as action names and keys for `MarloAnalyticsManager::Send`. They
 * are inline constants, so all files that include them share one definition, and changing a text
 * changes what is reported.
 */
#pragma once

#include "services/Marlo.h"

// The names of the events, and the keys that go with each.
namespace Marlo::Analytics {

namespace MarloAnalyticsConstants {
inline constexpr const char* PUZZLE_ACTION = "Puzzle";
inline constexpr const char* FLOW_ACTION = "Flow";
inline constexpr const char* SETTING_ACTION = "Setting";
inline constexpr const char* PLAYER_ACTION = "Player";
}  // namespace MarloAnalyticsConstants

namespace PuzzleActionConst {
inline constexpr const char* MainPaintError = "MainPaintError";
inline constexpr const char* RepairPaintError = "RepairPaintError";
// The text differs from the constant's name, and the text is what counts as the key.
inline constexpr const char* ZodiSignAnalytic = "ZodiSignError";
inline constexpr const char* SpentTime = "SpentTime";
}  // namespace PuzzleActionConst

namespace FlowActionConst {
inline constexpr const char* ChapterSpent = "ChapterSpent";
inline constexpr const char* EnterFlowTime = "EnterFlowTime";
inline constexpr const char* SpecificFlow = "SpecificFlow";
}  // namespace FlowActionConst

namespace PlayerActionConst {
// Here too the texts are not the names: `LeaveGameFlow` stands for "LeaveFlow" and
// `LeavePuzzleKey` for "LeavePuzzle".
inline constexpr const char* LeaveGameFlow = "LeaveFlow";
inline constexpr const char* LeavePuzzleKey = "LeavePuzzle";
}  // namespace PlayerActionConst

namespace SettingActionConst {
inline constexpr const char* SettingPage = "SettingPage";
}

}  // namespace Marlo::Analytics
