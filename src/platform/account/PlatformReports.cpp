/*
 * Sends the login, server and role reports to the publisher's log and fills in the test purchase,
 * all from the account that is passed in. Each report first traces a warning for every checked
 * value that is empty and is then sent all the same. The account has to be filled beforehand: the
 * user before the login report, and the role before the others.
 */
#include "platform/account/PlatformReports.h"

#include "platform/sdk/HkLog.h"
#include "platform/sdk/trace/TraceList.h"

namespace Marlo::Hesk::Demo {

namespace {

// Null and empty values are treated alike, with one line for each. A "logCreateRole" with a uid
// but no roleId traces just "调用 logCreateRole -> 当前 roleId 为空".
void WarnOfEmpty(std::string_view command, std::initializer_list<HeskParam::Pair> values) {
    for (const auto& [name, value] : values) {
        if (IsNullOrEmpty(value)) {
            Trace(fmt::format("调用 {} -> 当前 {} 为空", command, name));
        }
    }
}

}  // namespace

void PlatformReports::DoLogLoginFinish(const HeskAccount& account) {
    WarnOfEmpty("logLoginFinish", {{"uid", account.HeskUser.uid}});
    HkLog::logLoginFinish(account.HeskUser.uid);
}

void PlatformReports::DoLogSelectServer(const HeskAccount& account) {
    const HeskRole& role = account.HeskRole;
    WarnOfEmpty("logSelectServer", {{"uid", account.HeskUser.uid}, {"serverId", role.serverId}});
    HkLog::logSelectServer(role.roleLevel, account.HeskUser.name, role.serverId);
}

void PlatformReports::DoLogCreateRole(const HeskAccount& account) {
    const HeskRole& role = account.HeskRole;
    // The uid is checked although the report does not carry it, because a role without a user
    // points to a login that has not finished.
    WarnOfEmpty("logCreateRole", {{"uid", account.HeskUser.uid}, {"roleId", role.roleId}});
    HkLog::logCreateRole(role.roleId, role.roleName, role.serverId, role.serverName);
}

void PlatformReports::DoLogRoleLevel(const HeskAccount& account) {
    const HeskRole& role = account.HeskRole;
    WarnOfEmpty("logRoleLevel",
                {{"uid", account.HeskUser.uid}, {"serverId", role.serverId}, {"roleLevel", role.roleLevel}});
    // Only the level and the server are sent; the uid above serves the warning alone.
    HkLog::logRoleLevel(role.roleLevel, role.serverId);
}

void PlatformReports::DoLogEnterGame(const HeskAccount& account) {
    const HeskRole& role = account.HeskRole;
    WarnOfEmpty("logEnterGame", {{"uid", account.HeskUser.uid}, {"serverId", role.serverId}, {"roleId", role.roleId}});
    HkLog::logEnterGame(role.roleId, role.roleName, role.roleLevel, role.serverId, role.serverName);
}

// The product is fixed, while the buyer's uid and role come from the account as it stands. Without
// a login those fields are passed on as they are, with no warning from here.
ProductInfo PlatformReports::MakeTestPurchase(const HeskAccount& account) {
    ProductInfo product;
    product.price = "1";
    product.productId = "1";
    product.productName = "月卡";
    product.productDesc = "哈哈哈";
    product.productCount = "2";
    product.rate = "10";
    product.coinName = "元宝";
    product.callbackInfo = "aaaaaa";
    product.uid = account.HeskUser.uid;
    product.serverId = account.HeskRole.serverId;
    product.roleId = account.HeskRole.roleId;
    product.roleName = account.HeskRole.roleName;
    product.roleLevel = account.HeskRole.roleLevel;
    return product;
}

}  // namespace Marlo::Hesk::Demo
