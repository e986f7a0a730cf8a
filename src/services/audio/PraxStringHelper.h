#pragma once

#include <span>
#include <string>
#include <string_view>

#include "services/Marlo.h"

/// Edit distances and prefixes, for finding the key that was meant. Distances count characters, not bytes.
namespace Marlo::Utilities::PraxStringHelper {

/// The fewest insertions, deletions and substitutions that turn one text into the other.
int LevenshteinDistance(std::string_view s, std::string_view t);
/// The same, where swapping two neighbours also counts as one edit.
int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t);

/// The first of the candidates nearest to the target; empty when there is none.
std::string GetNearestStr(std::span<const std::string> candidates, std::string_view target);

/// Removes every occurrence of the prefix, not only one at the start.
std::string GetPostFixStr(std::string_view str, std::string_view prefix);
void GetPostFixStrs(std::span<std::string> strs, std::string_view prefix);

}  // namespace Marlo::Utilities::PraxStringHelper
