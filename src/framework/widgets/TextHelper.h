#pragma once

#include <string_view>

namespace Engine {
class Text;
}

/// Fits texts into their boxes.
namespace Orvin::TextHelper {

/// Whether `str` is wider than all the lines of the box together.
bool IsLongerThanWidth(const Engine::Text& text, std::string_view str);
/// Shows `str`; if it does not fit, it is cut (at a space where there is one) and ended with the suffix.
void ReplaceLongTextWith(Engine::Text& text, std::string_view str, std::string_view replaceSuffix);

}  // namespace Orvin::TextHelper
