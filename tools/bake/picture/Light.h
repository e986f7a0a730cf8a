#pragma once

#include <string>

namespace Bake {

/// Shows a drawing under another light, by changing each "#rrggbb" colour in its text. Colours written as
/// "rgb(...)" stay as they are: that is how a lamp shines at night.
/// The lights are Day (also when empty), Dusk, Night, Lamp (a night indoors with the light on), Memory and Faded.
/// Throws for any other.
std::string Relight(std::string document, const std::string& light);

}  // namespace Bake
