#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Replay {

/// "3" or "0.5,-2" as numbers; none when any part is not one.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);
/// Throws when the text is not one number.
float ParseNumber(std::string_view text);

/// The words of a step that are yet to be read. Reading what is not there throws.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    bool IsEmpty() const { return m_words.empty(); }
    /// The next word; `what` names it in the error.
    std::string Take(std::string_view what);
    /// Takes the next word if it is this one.
    bool TakeIf(std::string_view word);
    /// Takes a keyword and the number after it, wherever they stand.
    std::optional<float> TakeOption(std::string_view keyword);
    std::vector<std::string> TakeRest();
    /// Throws when a word is left over.
    void ExpectEnd() const;

private:
    std::vector<std::string> m_words;
};

}  // namespace Replay
