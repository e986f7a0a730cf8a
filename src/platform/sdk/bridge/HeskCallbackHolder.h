#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

/// The scene object that the native side sends a facade's replies to, by name.
class HeskCallbackHolder : public Component {
public:
    static constexpr const char* OPERATION = "OnCallbackHesk";
    using Receiver = Callback<void(const std::string& json)>;

    /// Makes a holder that outlives every scene.
    static HeskCallbackHolder& Create(const std::string& objectName, Receiver receiver);

    void OnCallbackHesk(const std::string& json) { m_receiver(json); }

    static void Reflect(TypeBuilder<HeskCallbackHolder>& type);

private:
    Receiver m_receiver;
};

}  // namespace Marlo::Hesk
