#pragma once

#include <span>
#include <string>
#include <string_view>

/// The toolbox's functions for texts. Lengths are counted in UTF-16 units.
namespace Orvin::ExtensionMethods {

/// Exactly `length` characters: a longer text loses its leading ones.
std::string PadLeftWithZero(std::string_view text, int length);
std::string Right(std::string_view text, int length);
std::string ToTitleUpper(std::string_view text);
/// "hello_world" with '_' gives "HelloWorld".
std::string ToTitleUpper(std::string_view text, char splitter);
/// "MyValue2X" gives "my_value2_x". Only an ASCII capital after a lower-case letter or a digit gets its "_", but
/// every letter is lower-cased.
std::string ToUnderscoreCase(std::string_view text);
std::string Join(std::string_view firstValue, std::span<const std::string> joinValues);

/// Cuts a text to a width in which a unit below U+0100 counts 1 and any other 2. `endWith` follows whenever
/// twice the length exceeds the width, even if nothing was cut.
std::string SplitStringByWidth(std::string_view orignalString, int fixWidth, std::string_view endWith = {});

}  // namespace Orvin::ExtensionMethods
