#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

/// Tells the publisher what the player has reached. An absent value is left out.
namespace HkLog {

void logLoginFinish(const HeskText& uid);
void logSelectServer(const HeskText& roleLevel, const HeskText& userName, const HeskText& serverId);
/// A new role is always reported at level "0".
void logCreateRole(const HeskText& roleId, const HeskText& roleName, const HeskText& serverId,
                   const HeskText& serverName);
void logEnterGame(const HeskText& roleId, const HeskText& roleName, const HeskText& roleLevel, const HeskText& serverId,
                  const HeskText& serverName);
void logRoleLevel(const HeskText& roleLevel, const HeskText& serverId);

}  // namespace HkLog

/// The SDK's channel for a game's own log records.
namespace TLog {

void SendLog(int code, const HeskText& value = "", HeskBack back = {});
void SetDebug(bool isDebug);

}  // namespace TLog

}  // namespace Marlo::Hesk
