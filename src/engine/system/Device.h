#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/system/RuntimePlatform.h"
#include "engine/system/SystemLanguage.h"

namespace Engine {

enum class Haptic { LightTap, FirmTap, Failure, Vibration };

enum class ReviewError { NoError, StoreUnavailable };
REFLECT_ENUM(ReviewError, NoError, StoreUnavailable)

/// The store's answer to a review request.
struct ReviewInfo {
    ReviewError Error = ReviewError::NoError;
    std::string Ticket;  ///< Lets the store launch the flow that it has prepared.
};

/// What the game asks of the machine that it runs on. A port to a phone adds one implementation.
class Device {
public:
    /// A SimulatedDevice on the simulated clock, so that tests and replays never reach the desktop; else a
    /// DesktopDevice.
    static Device& Current();
    /// The game's version, such as "1.0.0".
    static std::string ApplicationVersion();
    /// The name under which a store would list the game.
    static std::string ApplicationIdentifier();

    virtual ~Device() = default;

    /// What the machine calls itself.
    virtual std::string Name() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual int ProcessorCount() const = 0;
    /// Whether any network is connected; no server is asked.
    virtual bool IsOnline() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Hands an http, https or mailto address to the user's browser or mail program, without a shell.
    /// Anything else, and any failure, is logged and answers false.
    bool OpenUrl(const std::string& url);

    /// Readies the haptics, and tells whether there are any.
    virtual bool InitHaptics() = 0;
    virtual void PlayHaptic(Haptic haptic) = 0;

    /// The two steps of the store's in-app review. The answer may come inside the call.
    virtual void RequestReview(std::function<void(ReviewInfo)> onAnswer) = 0;
    virtual void LaunchReview(const ReviewInfo& info, std::function<void(ReviewError)> onAnswer) = 0;

private:
    virtual bool OpenCheckedUrl(const std::string& url) = 0;
};

}  // namespace Engine
