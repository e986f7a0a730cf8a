/*
 * Declares the desktop implementation that Device::Current hands out on the real clock, with the
 * fixed answers inline and the rest out of line.
 */
#pragma once

#include "engine/system/Device.h"

namespace Engine {

/// A Linux desktop: it has no haptics and no store.
class DesktopDevice final : public Device {
public:
    std::string Name() const override;
    RuntimePlatform Platform() const override { return RuntimePlatform::Linux; }
    SystemLanguage Language() const override;
    int ProcessorCount() const override;
    bool IsOnline() const override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    bool InitHaptics() override { return false; }
    void PlayHaptic(Haptic) override {}

    void RequestReview(std::function<void(ReviewInfo)> onAnswer) override;
    void LaunchReview(const ReviewInfo& info, std::function<void(ReviewError)> onAnswer) override;

private:
    // Device::OpenUrl calls this only after it has checked the scheme, so no other path should
    // lead here.
    bool OpenCheckedUrl(const std::string& url) override;
};

}  // namespace Engine
