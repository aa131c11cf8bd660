/*
 * Holds the checks and loops that table imports share, and the import of localized texts.
 * CheckHeader goes first, because the later steps take each named column as known; GetDataRows
 * then picks the rows and ReadCells hands out their cells by column name. Errors from below carry
 * no place, so ReadCells and AtRow each add one. Work that calls ReadCells stays outside AtRow, or
 * the place would be told twice.
 */
#include "importer/table_import.h"

#include "core/text/localization_table.h"
#include "core/vocabulary/language.h"
#include "engine/base/strings.h"

#include <map>
#include <set>

namespace tillside {
namespace {

constexpr std::string_view TokenColumn = "Token";

// Editors count lines from 1.
size_t LineOf(const DataRow& row) {
    return row.Index + 1;
}

// Names are compared exactly, and a sheet with any other name goes to Main.
LocalizationTable::Section SectionOf(const DataTable& sheet) {
    using enum LocalizationTable::Section;
    if (sheet.Name == "number_suffixes")
        return NumberSuffixes;
    if (sheet.Name == "tutorial")
        return Tutorial;
    return sheet.Name == "app_update" ? AppUpdate : Main;
}

// The enum value doubles as the index into Translations. None counts as no language, so it cannot
// head a column.
std::optional<size_t> LanguageColumn(std::string_view name) {
    const Language language = ParseEnum<Language>(name).value_or(Language::None);
    return language != Language::None ? std::optional(static_cast<size_t>(language)) : std::nullopt;
}

// The else branch takes every column that is no language for the token, which holds only because
// CheckHeader has refused all other names. A language whose cell is blank or absent keeps an empty
// string.
LocalizationData ReadText(const DataTable& sheet, const DataRow& row) {
    LocalizationData text{.Translations = std::vector<std::string>(LanguageCount)};
    ReadCells(sheet, row, [&text](std::string_view column, std::string_view cell) {
        // A cell cannot hold a line break, so a backslash and an "n" stand for one.
        if (const std::optional<size_t> language = LanguageColumn(column))
            text.Translations[*language] = ReplaceAll(std::string(cell), "\\n", "\n");
        else
            text.Token = Trim(cell);
    });
    return text;
}

} // namespace

void AtRow(const DataTable& sheet, const DataRow& row, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& failure) {
        throw Error("{} line {}: {}", sheet.Describe(row), LineOf(row), failure.what());
    }
}

void CheckHeader(const DataTable& sheet, const std::function<bool(std::string_view)>& isKnown) {
    const DataRow* const header = sheet.GetRow(0);
    // A sheet without rows passes, and its caller then finds no data rows either.
    if (!header)
        return;
    std::set<std::string_view> seen;
    AtRow(sheet, *header, [&] {
        for (const DataCell& column : header->Cells) {
            // A lone header keeps its comment columns, so they can still turn up here. A blank
            // name passes too; ReadCells refuses text that stands under it.
            if (column.IsBlank() || column.IsComment())
                continue;
            if (!isKnown(column.RawData))
                throw Error("there is no column \"{}\"", column.RawData);
            if (!seen.insert(column.RawData).second)
                throw Error("the column {} stands twice", column.RawData);
        }
    });
}

// The pointers lead into sheet.Rows, so they hold only while the sheet lives and its rows are not
// changed.
std::vector<const DataRow*> GetDataRows(const DataTable& sheet) {
    std::vector<const DataRow*> rows;
    for (const DataRow& row : sheet.Rows) {
        if (row.Index > 0 && !row.IsBlank())
            rows.push_back(&row);
    }
    return rows;
}

void ReadCells(const DataTable& sheet, const DataRow& row,
               const std::function<void(std::string_view, std::string_view)>& read) {
    for (size_t position = 0; position < row.Cells.size(); ++position) {
        const DataCell& cell = row.Cells[position];
        if (cell.IsBlank())
            continue;
        // Cells are matched by position, not by Index. With the header Id, #note, Cost, the
        // comment column is gone from every row, so the cost is at position 1 while its Index,
        // used in messages, is still 2.
        const DataCell* const column = sheet.Rows.front().GetCell(position);
        // Reached by text under a blank name and by a row longer than the header.
        if (!column || column->IsBlank())
            throw Error("{} line {}: \"{}\" stands under no column", sheet.Describe(row, cell), LineOf(row),
                        cell.RawData);
        try {
            read(column->RawData, cell.RawData);
        } catch (const Error& failure) {
            throw Error("{} line {}, column {}: {}", sheet.Describe(row, cell), LineOf(row), column->RawData,
                        failure.what());
        }
    }
}

void ImportTable(const Workbook& workbook, LocalizationTable& table) {
    // Shared by all the sheets and keyed in upper case, so "Play" in one sheet clashes with "PLAY"
    // in another. The pointer lets the message name the sheet that had the token first.
    std::map<std::string, const DataTable*> sheetOfToken;
    for (const DataTable& sheet : workbook.Tables) {
        CheckHeader(sheet, [](std::string_view column) { return column == TokenColumn || LanguageColumn(column); });
        for (const DataRow* row : GetDataRows(sheet)) {
            LocalizationData text = ReadText(sheet, *row);
            AtRow(sheet, *row, [&] {
                if (text.Token.empty())
                    throw Error("the token is missing");
                if (const auto [first, isNew] = sheetOfToken.emplace(ToUpper(text.Token), &sheet); !isNew)
                    throw Error("{} is already in the {}", text.Token, first->second->Describe());
            });
            table.Add(SectionOf(sheet), std::move(text));
        }
    }
    // Runs once, after the last sheet, when the table holds the texts of all sections.
    table.OnParsed();
}

} // namespace tillside
