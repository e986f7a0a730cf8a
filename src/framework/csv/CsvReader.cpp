#include "framework/csv/CsvReader.h"

#include <algorithm>
#include <istream>
#include <iterator>

#include "framework/util/StringHelper.h"

namespace Orvin::CsvReader {
namespace {

/// Takes the first line off `text`, whichever of the three line ends it has.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return line;
}

}  // namespace

std::vector<Row> Read(std::string_view text, const Config& config) {
    std::vector<Row> rows;
    bool isRowOpen = false;
    std::string field;
    int quotes = 0;  // Odd while a quoted field is open.
    while (!text.empty()) {
        const std::vector<std::string> fragments = StringHelper::Split(TakeLine(text), Separator);
        for (const std::string& fragment : fragments) {
            quotes += quotes == 0 ? CheckQuotation(fragment) : CountQuotation(fragment);
            field += fragment;
            if (quotes % 2 != 0) {
                field += &fragment == &fragments.back() ? ReturnCode : Separator;
                continue;
            }
            if (!std::exchange(isRowOpen, true)) {
                rows.emplace_back();
            }
            rows.back().push_back(quotes > 0 ? Normalize(field, config.QuotationEscape) : field);
            field.clear();
            quotes = 0;
        }
        isRowOpen = isRowOpen && quotes != 0;
    }
    return rows;
}

std::vector<Row> Read(std::istream& reader, const Config& config) { return ReadAll(reader, config); }

std::vector<Row> ReadAll(std::istream& reader, const Config& config) {
    return Read(std::string(std::istreambuf_iterator<char>(reader), {}), config);
}

std::string Normalize(std::string_view field, QuotationEscape escape) {
    const std::string_view inner = field.substr(std::min<std::size_t>(1, field.size()), field.rfind(Quotation) - 1);
    const std::string_view pattern = escape == QuotationEscape::Double ? DoubleEscapePattern
                                     : escape == QuotationEscape::Both ? BothEscapePattern
                                                                       : BackSlashEscapePattern;
    return StringHelper::Replace(inner, pattern, {&Quotation, 1});
}

int CheckQuotation(std::string_view fragment) { return fragment.starts_with(Quotation) ? CountQuotation(fragment) : 0; }

int CountQuotation(std::string_view fragment) { return static_cast<int>(std::ranges::count(fragment, Quotation)); }

}  // namespace Orvin::CsvReader
