#pragma once

#include <vector>

#include "game/world/PanoramicSetting.h"

namespace Marlo::Panoramics {

/// The decorations of one state of a room.
class DecoActiveGroup : public Component {
public:
    void Show(bool isShown) { Owner().SetActive(isShown); }
};

struct DecoActiveInfo {
    PanoramicState State = PanoramicState::LightTurnOn;
    Ref<DecoActiveGroup> Target;

    static void Reflect(TypeBuilder<DecoActiveInfo>& type);
};

/// Shows, of the groups below it, the one for the room's state.
class DecoActiveChanger : public Component {
public:
    void Change(PanoramicState state);
    /// What `Change(state)` shows; none when it shows nothing.
    DecoActiveGroup* GroupFor(PanoramicState state) const;

    static void Reflect(TypeBuilder<DecoActiveChanger>& type);

private:
    Ref<DecoActiveGroup> m_default;
    std::vector<DecoActiveInfo> m_changers;
};

}  // namespace Marlo::Panoramics
