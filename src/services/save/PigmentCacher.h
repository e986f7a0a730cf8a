#pragma once

#include "services/save/PigmentColor.h"

namespace Marlo::Common {

struct PigmentInfo {
    PigmentColor Key = PigmentColor::Unknown;
    std::string Item;  ///< The notebook item that stands for it.
    Color DrawColor;
    Color NightDrawColor;
    std::string Cinema;

    static void Reflect(TypeBuilder<PigmentInfo>& type);
};

/// One story's pigments.
class PigmentSetting : public Asset {
public:
    std::vector<PigmentInfo> Infos;
    std::vector<PigmentColor> CinemaOrder;  ///< In which order waiting cinemas are offered.

    const PigmentInfo* GetInfo(PigmentColor color) const;
    static void Reflect(TypeBuilder<PigmentSetting>& type);
};

/// Looks pigments up in the table of the story that is being played.
namespace PigmentCacher {

/// The pigment that the brush was last dipped in.
PigmentColor& CurrentColor();

const std::vector<PigmentColor>& CinemaOrder();
/// Whether the notebook holds it.
bool HasPigment(PigmentColor color);
/// The pigments that the player owns.
ColorSwitch ToColorSwitch();
/// Black for a colour that the table lacks.
Color GetDrawColor(PigmentColor color, PigmentType type);
/// Empty for a colour that the table lacks.
std::string GetCinema(PigmentColor color);
/// `Unknown` for an item that is no pigment.
PigmentColor GetPigmentColor(const std::string& itemKey);

}  // namespace PigmentCacher
}  // namespace Marlo::Common
