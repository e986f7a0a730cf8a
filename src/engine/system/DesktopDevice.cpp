/*
 * Answers the engine's questions about a Linux desktop through SDL and a few system calls, keeping
 * no state between calls. Lists and texts that the libraries allocate are held by a unique_ptr
 * with the matching release function, so early returns free them too.
 */
#include "engine/system/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"

namespace Engine {

SystemLanguage DesktopDevice::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list is caught here; the
    // first entry is the most preferred.
    if (!preferred || !preferred->language) {
        return SystemLanguage::Unknown;
    }
    return LanguageOfLocale(preferred->language, preferred->country ? preferred->country : "");
}

std::string DesktopDevice::Name() const {
    utsname system{};
    return uname(&system) == 0 ? system.nodename : "";
}

int DesktopDevice::ProcessorCount() const { return SDL_GetCPUCount(); }

bool DesktopDevice::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Loopback runs even with no network, so it does not count; one other running interface is
        // enough.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) {
            return true;
        }
    }
    return false;
}

std::string DesktopDevice::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Could not write to the clipboard: {}", SDL_GetError());
    }
}

void DesktopDevice::RequestReview(std::function<void(ReviewInfo)> onAnswer) {
    onAnswer({ReviewError::StoreUnavailable, ""});
}

void DesktopDevice::LaunchReview(const ReviewInfo&, std::function<void(ReviewError)> onAnswer) {
    onAnswer(ReviewError::StoreUnavailable);
}

// 0 is SDL's success: an opener was started, not that a page loaded.
bool DesktopDevice::OpenCheckedUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace Engine
