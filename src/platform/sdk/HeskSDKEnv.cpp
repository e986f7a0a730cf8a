#include "platform/sdk/HeskSDKEnv.h"

#include "platform/sdk/HeskSDK.h"

namespace Marlo::Hesk {

void HeskAccount::Clear() {
    HeskUser = {};
    HeskRole = {};
}

std::string HeskAccount::GetTestFilePath(const std::string& fileName) {
    const HeskText root = HeskSDK::invoke("getStorageRoot");
    return (IsNullOrEmpty(root) ? "/mnt/sdcard" : *root) + "/test/" + fileName;
}

}  // namespace Marlo::Hesk
