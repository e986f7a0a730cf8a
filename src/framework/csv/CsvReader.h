#pragma once

#include <iosfwd>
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
std::vector<Row> Read(std::istream& reader, const Config& config = DefaultConfig);
std::vector<Row> ReadAll(std::istream& reader, const Config& config);

/// A quoted field's text. Whatever follows the closing quote is dropped.
std::string Normalize(std::string_view field, QuotationEscape escape);
/// The number of quotes in a fragment that starts with one, and otherwise 0.
int CheckQuotation(std::string_view fragment);
int CountQuotation(std::string_view fragment);

}  // namespace Orvin::CsvReader
