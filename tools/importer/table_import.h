#pragma once

#include "engine/base/error.h"
#include "importer/entity_converter.h"
#include "importer/workbook.h"

#include <functional>

// Fills a table of the game from its sheets. Every fault is an Error that names the sheet, the line and the column.
namespace tillside {

// The sheet of a table's single values, and one of its rows.
inline constexpr std::string_view ConstantsSheet = "Constants";

struct ConstantsPair {
    std::string key;
    std::string value;

    RECORD(key, value)
};

// Runs `work`, and puts the place in front of the message of any Error.
void AtRow(const DataTable& sheet, const DataRow& row, const std::function<void()>& work);

// Refuses a header that names a column twice, or one that `isKnown` does not accept.
void CheckHeader(const DataTable& sheet, const std::function<bool(std::string_view)>& isKnown);
// The rows below the header that are not blank.
std::vector<const DataRow*> GetDataRows(const DataTable& sheet);
// Calls read(column name, text) for each cell that is not blank.
void ReadCells(const DataTable& sheet, const DataRow& row,
               const std::function<void(std::string_view, std::string_view)>& read);

// Sets the field that is the column of this name; a blank text leaves it. False when there is no such column.
template <Record T>
bool SetColumn(T& record, std::string_view column, std::string_view text) {
    bool found = false;
    VisitFields(record, [&]<class Field>(std::string_view name, Field& field) {
        if constexpr (CellValue<Field>) {
            if (name == column && !text.empty())
                ConvertCell(text, field);
            found = found || name == column;
        }
    });
    return found;
}

// Calls take(record) for each row of the sheet. Columns may come in any order, and may be left out.
template <Record Row>
void ImportRows(const DataTable& sheet, auto take) {
    CheckHeader(sheet, [blank = Row()](std::string_view column) mutable { return SetColumn(blank, column, ""); });
    for (const DataRow* source : GetDataRows(sheet)) {
        Row row;
        ReadCells(sheet, *source,
                  [&](std::string_view column, std::string_view text) { SetColumn(row, column, text); });
        AtRow(sheet, *source, [&] { take(std::move(row)); });
    }
}

template <Record Table>
void ImportConstants(const DataTable& sheet, Table& table) {
    std::vector<std::string> seen;
    ImportRows<ConstantsPair>(sheet, [&](const ConstantsPair& constant) {
        if (std::erase(seen, constant.key) > 0)
            throw Error("{} is set twice", constant.key);
        if (!SetColumn(table, constant.key, constant.value))
            throw Error("there is no constant \"{}\"", constant.key);
        seen.push_back(constant.key);
    });
}

template <Record Row>
void ImportList(const DataTable& sheet, std::vector<Row>& rows) {
    ImportRows<Row>(sheet, [&rows](Row row) {
        // The table parses its rows at the end. A trial on a copy finds a fault while its line is still known.
        if constexpr (requires { row.OnParsed(); })
            Row(row).OnParsed();
        rows.push_back(std::move(row));
    });
}

// Each list of the table comes from the sheet of its name, and is empty without one.
template <Record Table>
void ImportTable(const Workbook& workbook, Table& table) {
    for (const DataTable& sheet : workbook.Tables) {
        bool known = sheet.Name == ConstantsSheet;
        if (known)
            ImportConstants(sheet, table);
        VisitFields(table, [&]<class Field>(std::string_view name, Field& field) {
            if constexpr (!CellValue<Field>) {
                if (name == sheet.Name) {
                    ImportList(sheet, field);
                    known = true;
                }
            }
        });
        if (!known)
            throw Error("{}: the {} matches no list", workbook.Describe(), sheet.Describe());
    }
    table.OnParsed();
}

// Texts are merged from all the sheets; a token that stands twice is a fault.
class LocalizationTable;
void ImportTable(const Workbook& workbook, LocalizationTable& table);

} // namespace tillside
