#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tillside {

using SheetValues = std::vector<std::vector<std::string>>;

// An online service that holds spreadsheets. Its calls throw Error when they fail.
class ISpreadsheetService {
public:
    virtual ~ISpreadsheetService() = default;

    // Gives the token to keep for the next time. `keptToken` is the last one, or empty.
    virtual std::string Authorize(std::string_view credentials, std::string_view user, std::string_view keptToken) = 0;
    virtual std::vector<std::string> ListSheets(std::string_view spreadsheetId) = 0;
    virtual SheetValues GetValues(std::string_view spreadsheetId, std::string_view title) = 0;
};

// Saves each sheet of a spreadsheet as <savePath>/<title>.csv, except those with "ignore" in their title.
// A title that is no plain file name, or a cell that holds a tab or a line break, is an Error, and no sheet is written.
void DownloadSheetsAsCSV(ISpreadsheetService& service, std::string_view spreadsheetId, const std::string& savePath,
                         const std::string& credentialsPath);

} // namespace tillside
