/*
 * Answers every device question from fields that the run sets beforehand, and records requests so
 * that they can be read back afterwards. Traits is consulted at the moment of each call, so a
 * change takes effect with the next question. URLs and haptics are appended in call order, and
 * nothing in the class empties the lists. Review callbacks run before the call that takes them
 * returns.
 */
#pragma once

#include <vector>

#include "engine/system/Device.h"

namespace Engine {

/// The device of a run on the simulated clock: the same on every machine, and it only writes down what it is asked to
/// do.
///
///     auto& device = Runtime::Service<SimulatedDevice>();
///     device.Traits.Platform = RuntimePlatform::IPhone;
class SimulatedDevice final : public Device {
public:
    struct DeviceTraits {
        RuntimePlatform Platform = RuntimePlatform::Linux;
        SystemLanguage Language = SystemLanguage::English;
        int ProcessorCount = 4;
        bool IsOnline = true;
        // Both review steps answer with an error until told otherwise, and neither looks at the
        // other, so a run that wants the whole path to succeed has to set both.
        ReviewError ReviewRequestError = ReviewError::StoreUnavailable;
        ReviewError ReviewLaunchError = ReviewError::StoreUnavailable;
    };

    DeviceTraits Traits;
    std::vector<std::string> OpenedUrls;
    std::vector<Haptic> PlayedHaptics;

    std::string Name() const override { return "Simulated"; }
    RuntimePlatform Platform() const override { return Traits.Platform; }
    SystemLanguage Language() const override { return Traits.Language; }
    int ProcessorCount() const override { return Traits.ProcessorCount; }
    bool IsOnline() const override { return Traits.IsOnline; }

    std::string Clipboard() const override { return m_clipboard; }
    void SetClipboard(const std::string& text) override { m_clipboard = text; }

    bool InitHaptics() override { return IsMobile(Traits.Platform); }
    // The platform is not consulted here, so a haptic is recorded even where InitHaptics answers
    // false.
    void PlayHaptic(Haptic haptic) override { PlayedHaptics.push_back(haptic); }

    void RequestReview(std::function<void(ReviewInfo)> onAnswer) override { onAnswer({Traits.ReviewRequestError, ""}); }
    void LaunchReview(const ReviewInfo&, std::function<void(ReviewError)> onAnswer) override {
        onAnswer(Traits.ReviewLaunchError);
    }

private:
    bool OpenCheckedUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        return true;
    }

    std::string m_clipboard;
};

}  // namespace Engine
