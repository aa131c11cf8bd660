#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tillside {

// Cells and rows keep the index that they had in the file, so messages stay right after comments are dropped.
struct DataCell {
    size_t Index = 0;
    std::string RawData;

    bool IsBlank() const { return RawData.empty(); }
    bool IsComment() const { return RawData.starts_with('#'); }
};

struct DataRow {
    size_t Index = 0;
    std::vector<DataCell> Cells;

    // Null beyond the end.
    const DataCell* GetCell(size_t position) const { return position < Cells.size() ? &Cells[position] : nullptr; }
    bool IsBlank() const;
    std::optional<size_t> GetCommentCellIndex() const;
    void RemoveCellAt(size_t position);
};

// One sheet. Its first row names the columns.
struct DataTable {
    std::string WorkbookName;
    std::string Name;
    std::vector<DataRow> Rows;

    void AddRow(DataRow row);
    // Null beyond the end.
    const DataRow* GetRow(size_t position) const { return position < Rows.size() ? &Rows[position] : nullptr; }

    // A "#" starts a comment: a row's in its first cell, a column's in its header. A lone header is left as it is.
    void ClearCommentRows();
    void ClearCommentColumns();

    // For messages: "Items table", "(balance:Items:2)" and "(balance:Items:2:5)", counting from 0.
    std::string Describe() const { return Name + " table"; }
    std::string Describe(const DataRow& row) const;
    std::string Describe(const DataRow& row, const DataCell& cell) const;
};

// The sheets from which one table of the game is made.
struct Workbook {
    std::string Name;
    std::vector<DataTable> Tables;

    // The first sheet of exactly this name, or null.
    const DataTable* GetTable(std::string_view name) const;
    std::string Describe() const { return Name + " workbook"; }
};

// Reads each file as a sheet named after it, without its comments. There is no quoting and no trimming.
// Throws Error for a file that cannot be read.
Workbook ParseCSV(const std::string& workbookName, const std::vector<std::string>& files, char valuesSeparator);

} // namespace tillside
