#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Replay {

/// One line of a script, split into words.
struct ScriptLine {
    std::string place;  ///< "file:line", for messages.
    std::string text;
    std::vector<std::string> words;
};

/// Splits at blanks. Double quotes keep blanks, and a word that starts with # ends the line.
std::vector<std::string> SplitWords(std::string_view text);

/// The steps of a script file, with each `include` replaced by the steps of the file it names.
/// Throws on an unreadable file, an open quote, or a file that includes itself.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

}  // namespace Replay
