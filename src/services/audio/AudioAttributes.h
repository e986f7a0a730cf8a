#pragma once

namespace Marlo {

// Markers that tell an authoring tool to offer a list of choices for a field. The game never reads them.

/// For a field that holds a music key.
struct MusicGroupSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

/// For a field that holds a sound key.
struct SoundGroupSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

/// For a field that holds a mixer group.
struct AudioMixerGroupSelectorAttribute {};

}  // namespace Marlo
