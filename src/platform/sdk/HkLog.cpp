#include "platform/sdk/HkLog.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/PlatformRecords.h"

namespace Marlo::Hesk {

namespace {

HeskRole MakeRole(const HeskText& id, const HeskText& name, const HeskText& level, const HeskText& serverId,
                  const HeskText& serverName) {
    HeskRole role;
    role.roleId = id;
    role.roleName = name;
    role.roleLevel = level;
    role.serverId = serverId;
    role.serverName = serverName;
    return role;
}

}  // namespace

void HkLog::logLoginFinish(const HeskText& uid) { HeskSDK::invoke("logLoginFinish", HeskParam{{"uid", uid}}); }

void HkLog::logSelectServer(const HeskText& roleLevel, const HeskText& userName, const HeskText& serverId) {
    HeskSDK::invoke("logSelectServer", HeskParam{{"roleLevel", roleLevel}, {"name", userName}, {"serverId", serverId}});
}

void HkLog::logCreateRole(const HeskText& roleId, const HeskText& roleName, const HeskText& serverId,
                          const HeskText& serverName) {
    HeskSDK::invoke("logCreateRole", MakeRole(roleId, roleName, "0", serverId, serverName));
}

void HkLog::logEnterGame(const HeskText& roleId, const HeskText& roleName, const HeskText& roleLevel,
                         const HeskText& serverId, const HeskText& serverName) {
    HeskSDK::invoke("logEnterGame", MakeRole(roleId, roleName, roleLevel, serverId, serverName));
}

void HkLog::logRoleLevel(const HeskText& roleLevel, const HeskText& serverId) {
    HeskSDK::invoke("logRoleLevel", HeskParam{{"roleLevel", roleLevel}, {"serverId", serverId}});
}

void TLog::SendLog(int code, const HeskText& value, HeskBack back) {
    HeskSDK::invoke("tlog", HeskParam{{"code", std::to_string(code)}, {"value", value}}, back ? back : IgnoreReply);
}

void TLog::SetDebug(bool isDebug) {
    HeskSDK::invoke("tlogSetDebug", HeskParam{{"debug", BoolText(isDebug)}}, IgnoreReply);
}

}  // namespace Marlo::Hesk
