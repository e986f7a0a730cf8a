#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo {

// Notes on how an authoring tool should show a field. They do nothing in the game.

/// The field counts only while the named bool member is true.
struct ConditionAttribute {
    std::string ConditionBoolean;
    bool Hidden = false;
};

struct InfoAttribute {
    std::string comment;
    std::string tooltip;
};

class InfoDrawer : public Component {
public:
    int thisIsADummy = 0;
};

struct InformationAttribute {
    enum class InformationType { Error, Info, None, Warning };

    InformationAttribute(std::string_view /*message*/, InformationType, bool /*messageAfterProperty*/) {}
};

/// The field is chosen from a list.
struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};
struct NPCSelectorAttribute : TagSelectorAttribute {};
struct AchievementSelectorAttribute : TagSelectorAttribute {};
struct PanoramicSelectorAttribute : TagSelectorAttribute {};
struct CinemaSelectorAttribute {};
struct FlowTransferSelectorAttribute {};

struct HiddenAttribute {};
struct ReadOnlyAttribute {};
struct EditorCameraOrientationAttribute {};

struct InspectorButtonAttribute {
    std::string MethodName;
};

struct ColorAttribute {
    Color color;

    ColorAttribute(float red, float green, float blue) : color{red, green, blue, 1} {}
};

enum class BackgroundAttributeColor { Red, Pink, Orange, Yellow, Green, Blue, Violet, White };

struct BackgroundColorAttribute {
    BackgroundAttributeColor Color = BackgroundAttributeColor::Red;
};

/// An asset that is shown unfolded where it is referred to.
class ExpandableScriptableObject : public Asset {};

}  // namespace Marlo
