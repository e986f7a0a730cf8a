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

/// Whether a quoted field holds nothing after its closing quote, and only doubled quotes before it.
bool IsClosedAsWritten(std::string_view field) {
    for (std::size_t at = 1; at < field.size(); ++at) {
        if (field[at] == Quotation) {
            if (at + 1 == field.size()) {
                return true;
            }
            if (field[++at] != Quotation) {
                return false;
            }
        }
    }
    return false;
}

/// The reader of both: with `fault`, a field that is not closed as written ends with its own line.
std::vector<Row> ReadRows(std::string_view text, const Config& config, std::optional<Fault>* fault) {
    std::vector<Row> rows;
    bool isRowOpen = false;
    std::string field;
    int quotes = 0;  // Odd while a quoted field is open.
    int line = 0;
    // Where the open quoted field began: its line, that line from the field on, and the text after that line.
    int openedOn = 0;
    std::string_view openingLine;
    std::string_view afterOpening;
    const auto endAtItsLine = [&](const char* problem) {
        if (!*fault) {
            *fault = Fault{openedOn, problem};
        }
        if (!std::exchange(isRowOpen, true)) {
            rows.emplace_back();
        }
        rows.back().push_back(std::string(openingLine.substr(1)));
        field.clear();
        quotes = 0;
        isRowOpen = false;
        text = afterOpening;
        line = openedOn;
    };
    while (!text.empty() || (fault && quotes != 0)) {
        if (text.empty()) {
            endAtItsLine("a quoted text is never closed");
            continue;
        }
        ++line;
        const std::string_view whole = TakeLine(text);
        const std::vector<std::string> fragments = StringHelper::Split(whole, Separator);
        std::size_t offset = 0;  // Of the fragment in the line.
        for (const std::string& fragment : fragments) {
            if (quotes == 0 && CheckQuotation(fragment) > 0) {
                openedOn = line;
                openingLine = whole.substr(offset);
                afterOpening = text;
            }
            offset += fragment.size() + 1;
            quotes += quotes == 0 ? CheckQuotation(fragment) : CountQuotation(fragment);
            field += fragment;
            if (quotes % 2 != 0) {
                field += &fragment == &fragments.back() ? ReturnCode : Separator;
                continue;
            }
            if (fault && quotes > 0 && !IsClosedAsWritten(field)) {
                endAtItsLine("a quoted text goes on after its closing quote");
                break;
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

}  // namespace

std::vector<Row> Read(std::string_view text, const Config& config) { return ReadRows(text, config, nullptr); }

std::vector<Row> ReadChecked(std::string_view text, std::optional<Fault>& fault, const Config& config) {
    fault.reset();
    return ReadRows(text, config, &fault);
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
