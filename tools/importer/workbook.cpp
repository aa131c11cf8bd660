/*
 * Reads separated text files into sheets of rows and cells, and drops what is commented out. For
 * each file, AddRows splits the text and numbers rows and cells, then comment rows go, then
 * comment columns. The numbers are given before anything is removed, so they keep pointing to the
 * place in the file, while positions in the vectors close up.
 */
#include "importer/workbook.h"

#include "engine/base/strings.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace tillside {
namespace {

// Spreadsheet programs may begin a file with this, and end its lines with a carriage return.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

DataRow ParseRow(std::string_view line, char separator) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    DataRow row;
    for (const std::string_view piece : Split(line, separator))
        row.Cells.push_back({row.Cells.size(), std::string(piece)});
    return row;
}

void AddRows(DataTable& table, std::string_view text, char separator) {
    // Left in place, the mark would become part of the first column's name, and no column would
    // match it.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // The last line break ends a line and does not begin an empty one. Only one is taken off, so
    // further empty lines at the end are still split as lines.
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    for (const std::string_view line : Split(text, '\n'))
        table.AddRow(ParseRow(line, separator));
}

} // namespace

// True for a row without cells too. A cell that holds just a space is not blank.
bool DataRow::IsBlank() const {
    return std::ranges::all_of(Cells, &DataCell::IsBlank);
}

// Gives the position in Cells, which differs from the cell's Index once an earlier column is
// removed.
std::optional<size_t> DataRow::GetCommentCellIndex() const {
    const auto found = std::ranges::find_if(Cells, &DataCell::IsComment);
    return found != Cells.end() ? std::optional<size_t>(found - Cells.begin()) : std::nullopt;
}

// A position past the end is ignored, because a row may be shorter than the header.
void DataRow::RemoveCellAt(size_t position) {
    if (position < Cells.size())
        Cells.erase(Cells.begin() + static_cast<ptrdiff_t>(position));
}

void DataTable::AddRow(DataRow row) {
    // The count of rows serves as the index, so all rows must be added before ClearCommentRows
    // takes some out; otherwise an index could repeat.
    row.Index = Rows.size();
    Rows.push_back(std::move(row));
}

void DataTable::ClearCommentRows() {
    // The header stays even if it begins with "#", which there marks the first column only. A "#"
    // in a later cell of a row is plain data.
    std::erase_if(Rows, [](const DataRow& row) { return row.Index > 0 && row.GetCommentCellIndex() == 0; });
}

void DataTable::ClearCommentColumns() {
    if (Rows.size() < 2)
        return;
    // Each pass takes one column out of every row, the header included, so the search starts
    // afresh and ends when no name begins with "#". Id, #a, #b, Cost takes two passes, both at
    // position 1.
    while (const std::optional<size_t> position = Rows.front().GetCommentCellIndex()) {
        for (DataRow& row : Rows)
            row.RemoveCellAt(*position);
    }
}

std::string DataTable::Describe(const DataRow& row) const {
    return fmt::format("({0}:{1}:{2})", WorkbookName, Name, row.Index);
}

std::string DataTable::Describe(const DataRow& row, const DataCell& cell) const {
    // The closing bracket of "(balance:Items:2)" is replaced by ":5)", which gives
    // "(balance:Items:2:5)".
    return ReplaceAll(Describe(row), ")", fmt::format(":{0})", cell.Index));
}

const DataTable* Workbook::GetTable(std::string_view name) const {
    const auto found = std::ranges::find(Tables, name, &DataTable::Name);
    return found != Tables.end() ? &*found : nullptr;
}

Workbook ParseCSV(const std::string& workbookName, const std::vector<std::string>& files, char valuesSeparator) {
    Workbook workbook{.Name = workbookName};
    for (const std::string& file : files) {
        DataTable table{.WorkbookName = workbookName, .Name = std::filesystem::path(file).stem()};
        AddRows(table, ReadFile(file), valuesSeparator);
        table.ClearCommentRows();
        table.ClearCommentColumns();
        workbook.Tables.push_back(std::move(table));
    }
    return workbook;
}

} // namespace tillside
