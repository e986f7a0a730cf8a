/*
 * Turns one table cell into a value of its field's type and stores it in a record through
 * reflection.
 */
#include "framework/csv/CsvParser.h"

#include "framework/util/StringHelper.h"

namespace Orvin::CsvParser {

void SetValue(Instance record, const FieldInfo& field, const std::string& cell) {
    Json value = cell;
    if (field.ValueType() != typeid(std::string)) {
        std::string text(StringHelper::Trim(cell));
        if (text.empty() && !field.IsEnum()) {
            return;
        }
        // JSON knows only lower-case "true" and "false", so "TRUE" has to be lowered first.
        if (field.ValueType() == typeid(bool)) {
            text = StringHelper::ToLower(text);
        }
        // "12" becomes a number, while a bare word is not JSON and stays text.
        value = Json::TryParse(text).value_or(text);
    }
    try {
        Reader reader;
        field.Read(record, value, reader);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("Value convert failed. field:{0} value:{1} exception:{2}", field.Name(), cell, error.what()));
    }
}

}  // namespace Orvin::CsvParser
