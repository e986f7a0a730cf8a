#pragma once

#include "framework/Orvin.h"
#include "framework/csv/CsvReader.h"

namespace Orvin {

/// Marks a field as a table's column, for a reader of the code. The parser goes by names alone.
struct CsvColumnAttribute {};

/// Builds reflected records from a table whose first row names the columns.
namespace CsvParser {

/// Gives the field that a column's label stands for, or none.
using FieldSelector = std::function<const FieldInfo*(const TypeInfo& type, const std::string& label)>;

/// An empty cell leaves a field as it is, but a text takes it and an enumeration, which has no empty value, refuses
/// it. Throws when the cell does not convert.
void SetValue(Instance record, const FieldInfo& field, const std::string& cell);

/// Without a selector, a column goes to the field of the same name. Throws when there is no header.
template <class T>
std::vector<T> DeserializeToList(std::string_view text, const FieldSelector& selector = &TypeInfo::FindField) {
    const std::vector<CsvReader::Row> rows = CsvReader::Read(text);
    if (rows.empty()) {
        throw std::invalid_argument("Rows not enough.");
    }
    std::vector<const FieldInfo*> fields;
    for (const std::string& label : rows.front()) {
        fields.push_back(selector(TypeOf<T>(), label));
    }

    std::vector<T> records;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        T& record = records.emplace_back();
        for (std::size_t column = 0; column < std::min(fields.size(), row->size()); ++column) {
            if (fields[column]) {
                SetValue(record, *fields[column], (*row)[column]);
            }
        }
    }
    return records;
}

}  // namespace CsvParser
}  // namespace Orvin
