// Comma-separated tables: the texts of the languages, and records of every kind of field.

#include "framework/csv/CsvParser.h"
#include "fuzz/Fuzzing.h"

namespace Fuzzing {
namespace {

enum class Shade { Light, Dark };
REFLECT_ENUM(Shade, Light, Dark)

struct Row {
    std::string Key;
    int Count = 0;
    float Seconds = 0;
    bool IsShown = false;
    Shade Tone = Shade::Light;
    std::vector<int> Steps;

    static void Reflect(Engine::TypeBuilder<Row>& type) {
        type.Field("Key", &Row::Key)
            .Field("Count", &Row::Count)
            .Field("Seconds", &Row::Seconds)
            .Field("IsShown", &Row::IsShown)
            .Field("Tone", &Row::Tone)
            .Field("Steps", &Row::Steps);
    }
};

}  // namespace

std::vector<std::string> Seeds() {
    // The header of the first table names the fields of Row, so its rows reach the conversion of
    // each kind of field; B leaves Count and Seconds empty.
    return {"Key,Count,Seconds,IsShown,Tone,Steps\nA,1,0.5,TRUE,Dark,\"[1,2]\"\r\nB,,, false ,Light,[]\n",
            "Menu_Title,\"The \"\"Tide\"\" House\"\nMenu_Lines,\"one,\ntwo\"\n",
            "A,\"never closed\nB,\"two, too\",x\nC,\"cut"};
}

void Test(std::string_view bytes) {
    const std::vector<Orvin::CsvReader::Row> rows = Orvin::CsvReader::Read(bytes);
    for (const Orvin::CsvReader::Row& row : rows) {
        if (row.empty()) {
            Fail("a row without fields");
        }
    }
    std::optional<Orvin::CsvReader::Fault> fault;
    const std::vector<Orvin::CsvReader::Row> checked = Orvin::CsvReader::ReadChecked(bytes, fault);
    // Both readings must give the same rows only when no fault is found; with a fault they may
    // differ.
    if (!fault && checked != rows) {
        Fail("a table read as written reads otherwise when it is checked");
    }
    // Line numbers start at 1. A line that ends in \r\n is counted twice here, so this is an upper
    // limit: "a\r\nb" allows up to 3.
    if (fault &&
        (fault->Line < 1 || fault->Line > std::ranges::count(bytes, '\n') + std::ranges::count(bytes, '\r') + 1)) {
        Fail("a fault on a line that the table does not have");
    }
    // These two exceptions count as a refusal of the table. Others, such as std::out_of_range,
    // which derives from neither, leave Test and fail the input.
    try {
        Orvin::CsvParser::DeserializeToList<Row>(bytes);
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace Fuzzing
