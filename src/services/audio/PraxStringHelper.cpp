/*
 * Measures how far apart two texts are, and uses that to pick the closest candidate for a mistyped
 * key. Both public distances share one table-filling routine and differ only in how a swap of
 * neighbours counts.
 */
#include "services/audio/PraxStringHelper.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Utf8.h"
#include "framework/util/StringHelper.h"

namespace Marlo::Utilities::PraxStringHelper {
namespace {

enum class Swaps { CountTwice, CountOnce };

// Cell [i][j] holds the distance between the first i characters of one text and the first j of the
// other, so the answer is the last cell. From "ab" to "ba" is 2 with CountTwice and 1 with
// CountOnce.
int EditDistance(std::string_view from, std::string_view to, Swaps swaps) {
    const std::u32string s = Utf8::Decode(from);
    const std::u32string t = Utf8::Decode(to);
    std::vector table(s.size() + 1, std::vector<int>(t.size() + 1));
    // Building a text from nothing takes one insertion for each character.
    std::iota(table[0].begin(), table[0].end(), 0);

    for (std::size_t i = 1; i <= s.size(); ++i) {
        table[i][0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= t.size(); ++j) {
            const int cost = s[i - 1] == t[j - 1] ? 0 : 1;
            table[i][j] = std::min({table[i - 1][j] + 1, table[i][j - 1] + 1, table[i - 1][j - 1] + cost});
            const bool isSwap = i >= 2 && j >= 2 && s[i - 1] == t[j - 2] && s[i - 2] == t[j - 1];
            if (isSwap && swaps == Swaps::CountOnce) {
                // Two equal neighbours also pass the swap test, but then cost is 0, as nothing
                // changes.
                table[i][j] = std::min(table[i][j], table[i - 2][j - 2] + cost);
            }
        }
    }
    return table.back().back();
}

}  // namespace

int LevenshteinDistance(std::string_view s, std::string_view t) { return EditDistance(s, t, Swaps::CountTwice); }

int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t) {
    return EditDistance(s, t, Swaps::CountOnce);
}

std::string GetNearestStr(std::span<const std::string> candidates, std::string_view target) {
    // Equal distances go to the earlier candidate, so the order of the list matters.
    const auto nearest = std::ranges::min_element(candidates, {}, [target](const std::string& candidate) {
        return GetDamerauLevenshteinDistance(candidate, target);
    });
    return nearest != candidates.end() ? *nearest : std::string();
}

std::string GetPostFixStr(std::string_view str, std::string_view prefix) {
    return StringHelper::Replace(str, prefix, "");
}

void GetPostFixStrs(std::span<std::string> strs, std::string_view prefix) {
    for (std::string& str : strs) {
        str = GetPostFixStr(str, prefix);
    }
}

}  // namespace Marlo::Utilities::PraxStringHelper
