#include "engine/system/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/system/DesktopDevice.h"
#include "engine/system/SimulatedDevice.h"

namespace Engine {

Device& Device::Current() {
    if (Time::IsSimulated()) {
        return Runtime::Service<SimulatedDevice>();
    }
    return Runtime::Service<DesktopDevice>();
}

std::string Device::ApplicationVersion() { return MARLO_VERSION; }

std::string Device::ApplicationIdentifier() { return "game.marlo"; }

bool Device::OpenUrl(const std::string& url) {
    // The desktop's opener would also run files and take options, and some addresses come from servers.
    const bool isAllowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isAllowed || !OpenCheckedUrl(url)) {
        Log::Warning("Could not open the address \"{}\"", url);
        return false;
    }
    return true;
}

}  // namespace Engine
