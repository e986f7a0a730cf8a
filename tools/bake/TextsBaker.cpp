/*
 * Reads all the text files in a folder, checks their rows, and regroups the columns into one table
 * per language plus the table "OS". Plan does this once, for the first file, and keeps the keys of
 * all files in one set, so that a key is unique across them. The finished tables travel inside the
 * jobs, which only write them out.
 */
#include "bake/TextsBaker.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/core/Files.h"
#include "framework/csv/CsvReader.h"
#include "framework/util/StringHelper.h"

namespace Bake {
namespace {

using Orvin::CsvReader::Row;

const Row HEADER{"Key", "English", "ChineseSimplified", "Voice", "Seconds"};
// Indexes into HEADER and into each row. The languages are the columns from FIRST_LANGUAGE up to
// VOICE, here 1 and 2, so a further language moves VOICE as well as extending HEADER.
enum Column { KEY, FIRST_LANGUAGE, VOICE = 3, SECONDS };

// Doubles the quotes inside a cell: say "Hi" becomes "say ""Hi""".
std::string Quoted(const std::string& cell) { return '"' + Orvin::StringHelper::Replace(cell, "\"", "\"\"") + '"'; }

/// The rows after the header, each with all columns. Blank lines are passed over.
std::vector<Row> ReadRows(const Path& file) {
    std::optional<Orvin::CsvReader::Fault> fault;
    std::vector<Row> rows = Orvin::CsvReader::ReadChecked(Engine::Files::Read(file).value_or(""), fault);
    if (fault) {
        throw std::runtime_error(fmt::format("{}: line {}: {}", file.filename().string(), fault->Line, fault->Problem));
    }
    std::erase(rows, Row{""});
    if (rows.empty() || rows.front() != HEADER) {
        throw std::runtime_error(file.filename().string() +
                                 " must start with Key,English,ChineseSimplified,Voice,Seconds");
    }
    rows.erase(rows.begin());
    for (Row& row : rows) {
        const bool isTooLong = row.size() > HEADER.size();
        // Fills a short row with empty cells, so that the columns read below exist. It also cuts a
        // long one, which is why the length is checked first.
        row.resize(HEADER.size());
        const bool hasBadTime = row[SECONDS].find_first_not_of("0123456789.") != std::string::npos;
        // Spaces and non-ASCII bytes are refused here. An unquoted comma in the English text
        // pushes the Chinese text into this column, where it is caught. Empty voices and times
        // pass.
        const bool hasBadVoice =
            std::ranges::any_of(row[VOICE], [](unsigned char byte) { return !std::isgraph(byte); });
        if (isTooLong || hasBadTime || hasBadVoice || std::count(row.begin(), row.begin() + VOICE, "") > 0) {
            throw std::runtime_error(fmt::format("in {}, \"{}\" lacks a language or has a comma outside quotes",
                                                 file.filename().string(), row[KEY]));
        }
    }
    return rows;
}

}  // namespace

bool TextsBaker::Accepts(const Source& source) const { return source.name.starts_with("Texts/"); }

std::vector<Job> TextsBaker::Plan(const Source& source) const {
    const std::set<Path> files(std::filesystem::directory_iterator(source.file.parent_path()), {});
    // Each file in the folder gets its own call to Plan. Only the first in sorted order goes on,
    // or the same tables would be planned several times.
    if (source.file != *files.begin()) {
        return {};
    }

    std::map<std::string, std::string> tables;
    std::set<std::string> keys;
    for (const Path& file : files) {
        for (const Row& row : ReadRows(file)) {
            if (!keys.insert(row[KEY]).second) {
                throw std::runtime_error(
                    fmt::format("in {}, \"{}\" is used again", file.filename().string(), row[KEY]));
            }
            for (int language = FIRST_LANGUAGE; language < VOICE; ++language) {
                tables[HEADER[language]] += fmt::format("{},{}\n", Quoted(row[KEY]), Quoted(row[language]));
            }
            tables["OS"] += fmt::format("{},{},{}\n", Quoted(row[KEY]), row[VOICE], row[SECONDS]);
        }
    }

    std::vector<Job> jobs;
    for (const auto& [name, table] : tables) {
        const std::string output = fmt::format("Languages/Tables/{}.csv", name);
        jobs.push_back(
            {.outputs = {output},
             .inputs = table,
             .run = [output, text = table](const Path& folder) { Engine::Files::Replace(folder / output, text); },
             .isWorthCaching = false});
    }
    return jobs;
}

}  // namespace Bake
