#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splits comma-separated text into rows of fields. It knows no header, trims nothing and never fails.
namespace Orvin::CsvReader {

inline constexpr char Quotation = '"';
inline constexpr char Separator = ',';
inline constexpr char ReturnCode = '\n';
inline constexpr std::string_view DoubleEscapePattern = "\"\"";
inline constexpr std::string_view BackSlashEscapePattern = {};  ///< No backslash escape is recognised.
inline constexpr std::string_view BothEscapePattern = DoubleEscapePattern;

enum class QuotationEscape { Double, BackSlash, Both };

struct Config {
    CsvReader::QuotationEscape QuotationEscape = CsvReader::QuotationEscape::Double;
};
inline constexpr Config DefaultConfig;

using Row = std::vector<std::string>;

/// A quoted field may hold commas and line ends. One that is never closed is dropped.
std::vector<Row> Read(std::string_view text, const Config& config = DefaultConfig);

/// Where a table cannot be read as it was written.
struct Fault {
    int Line = 0;  ///< From 1: the line on which the quoted field opens.
    std::string Problem;
};
/// As `Read`, for a table whose writer closes each quoted field and doubles the quotes in it: a quoted field that is
/// never closed, or that goes on after its closing quote, is the first fault, and is taken to end with its own line,
/// so that the lines after it are read as the rows that they are rather than as its text.
std::vector<Row> ReadChecked(std::string_view text, std::optional<Fault>& fault, const Config& config = DefaultConfig);
std::vector<Row> Read(std::istream& reader, const Config& config = DefaultConfig);
std::vector<Row> ReadAll(std::istream& reader, const Config& config);

/// A quoted field's text. Whatever follows the closing quote is dropped.
std::string Normalize(std::string_view field, QuotationEscape escape);
/// The number of quotes in a fragment that starts with one, and otherwise 0.
int CheckQuotation(std::string_view fragment);
int CountQuotation(std::string_view fragment);

}  // namespace Orvin::CsvReader
