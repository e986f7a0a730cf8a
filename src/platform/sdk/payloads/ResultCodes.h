#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

/// What the login-state listener hears.
namespace LoginStateCode {
inline constexpr int LOGIN_SUCC = 1;
inline constexpr int LOGIN_FAIL = -1;
inline constexpr int LOGIN_CANCEL = -2;
inline constexpr int SWITCH_SUCC = 3;
inline constexpr int SWITCH_FAIL = 4;
inline constexpr int LOGOUT_SUCC = 5;
inline constexpr int LOGOUT_FAIL = 6;
}  // namespace LoginStateCode

/// The replies to "checkUpdate".
namespace UpdateStateCode {
inline constexpr int NO_UPDATE = 1;
inline constexpr int UPDATE_FAIL = -1;
inline constexpr int SHOW_NORMAL_UPDATE = 3;
inline constexpr int SHOW_FORCE_UPDATE = 4;
inline constexpr int START_NORMAL_UPDATE = 5;
inline constexpr int START_FORCE_UPDATE = 6;
inline constexpr int CANCEL_NORMAL_UPDATE = 7;
inline constexpr int CANCEL_FORCE_UPDATE = 8;
inline constexpr int DOWNLOAD_FAIL = -6;
inline constexpr int DOWNLOAD_RETRY = 9;
inline constexpr int DOWNLOAD_SUCC = 10;
inline constexpr int DOWNLOAD_SUCC_BUT_VERIFY_FAIL = -7;
}  // namespace UpdateStateCode

/// The replies to "showExitDialog".
namespace ExitDialogCode {
inline constexpr int EXIT_APP = 1;
inline constexpr int CANCEL_EXIT = -2;
inline constexpr int SHOW_CUSTOM_EXIT_DIALOG = 2;
}  // namespace ExitDialogCode

/// How far an uploaded image's moderation is.
namespace ImageStateCode {
inline constexpr int CHECK_PASS = 1;
inline constexpr int NOT_CHECK = 0;
inline constexpr int CHECK_NOT_PASS = -1;
inline constexpr int PARAM_ERROR = -2;
inline constexpr int TIMEOUT = -3;
}  // namespace ImageStateCode

/// The replies to the share commands.
namespace ShareStateCode {
inline constexpr int SHARE_SUCC = 1;
inline constexpr int SHARE_FAIL = -1;
inline constexpr int SHARE_CANCEL = -2;
inline constexpr int SHARE_DIALOG_ON_SHOW_SUCC = 2;
inline constexpr int SHARE_DIALOG_ON_SHOW_FAIL = 3;
inline constexpr int SHARE_DIALOG_ON_CANCEL_SHARE = 4;
inline constexpr int SHARE_DIALOG_ON_CLICK_SHARE_TO = 5;
}  // namespace ShareStateCode

}  // namespace Marlo::Hesk
