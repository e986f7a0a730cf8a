/*
 * Reads a script into one flat list of steps. AppendScript splits each line into words and calls
 * itself for an include, so the included steps land where the include stood. Errors gather the
 * place of each line they pass through on the way out.
 */
#include "replay/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace Replay {
namespace {

namespace fs = std::filesystem;

// `includers` is passed by value, so each include has its own chain. A file may be included twice
// in a row, but not from within itself.
void AppendScript(const fs::path& file, std::vector<fs::path> includers, std::vector<ScriptLine>& lines) {
    std::ifstream stream(file);
    if (!stream || !fs::is_regular_file(file)) {
        throw std::runtime_error(fmt::format("cannot read the script {}", file.string()));
    }
    // Canonical paths make different spellings of one file count as the same.
    if (std::ranges::count(includers, fs::canonical(file)) > 0) {
        throw std::runtime_error(fmt::format("{} includes itself", file.string()));
    }
    includers.push_back(fs::canonical(file));

    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const std::string place = fmt::format("{}:{}", file.string(), number);
        try {
            std::vector<std::string> words = SplitWords(text);
            if (words.size() == 2 && words[0] == "include") {
                // The name is relative to the folder of the including file, not to the working
                // folder.
                AppendScript(file.parent_path() / words[1], includers, lines);
            } else if (!words.empty()) {
                lines.push_back({place, text, std::move(words)});
            }
        } catch (const std::runtime_error& error) {
            // An error in a nested file reads like "a:3: b:7: a quote is not closed".
            throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
        }
    }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    bool isInWord = false;
    bool isQuoted = false;
    for (const char letter : text) {
        if (!isQuoted && std::isspace(static_cast<unsigned char>(letter)) != 0) {
            isInWord = false;
            continue;
        }
        if (!isInWord) {
            // Only at the start of a word, so a#b stays one word, and so does a quoted "#b".
            if (letter == '#') {
                break;
            }
            words.emplace_back();
            isInWord = true;
        }
        // The quote is dropped, but the word has already begun: "" gives an empty word, and a"b
        // c"d gives the single word ab cd.
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else {
            words.back() += letter;
        }
    }
    if (isQuoted) {
        throw std::runtime_error("a quote is not closed");
    }
    return words;
}

std::vector<ScriptLine> ReadScript(const fs::path& file) {
    std::vector<ScriptLine> lines;
    AppendScript(file, {}, lines);
    return lines;
}

}  // namespace Replay
