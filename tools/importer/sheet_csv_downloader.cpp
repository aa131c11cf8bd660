/*
 * Fetches the sheets of an online spreadsheet and stores them as tab-separated text. It first
 * renews the access token kept beside the credentials, then collects every wanted sheet in memory,
 * and only then touches the save folder. A bad title, a bad cell or a failed call therefore stops
 * the download before a sheet file changes.
 */
#include "importer/sheet_csv_downloader.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace tillside {
namespace {

// Never the credentials file itself, whatever that is called.
std::string TokenPathOf(const std::string& credentialsPath) {
    // "keys/credentials.json" gives "keys/token", and "keys/my.json" gives "keys/my.json.token".
    constexpr std::string_view UsualName = "credentials.json";
    if (!credentialsPath.ends_with(UsualName))
        return credentialsPath + ".token";
    return credentialsPath.substr(0, credentialsPath.size() - UsualName.size()) + "token";
}

void WriteForOwnerOnly(const std::string& path, std::string_view secret) {
    // The mode given to open applies only to a file it creates, so an old file would keep its own
    // permissions. O_EXCL also makes open fail if the path still exists.
    RemoveFile(path);
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // A write that stores only part of the text counts as a failure too.
    if (!file.IsOpen() || write(file.Get(), secret.data(), secret.size()) != std::ssize(secret))
        throw Error("Cannot write {}", path);
}

void Authorize(ISpreadsheetService& service, const std::string& credentialsPath) {
    const std::string tokenPath = TokenPathOf(credentialsPath);
    // The arguments are evaluated before the call, so the old token is read before
    // WriteForOwnerOnly deletes its file.
    WriteForOwnerOnly(tokenPath,
                      service.Authorize(ReadFile(credentialsPath), "user", TryReadFile(tokenPath).value_or("")));
}

// A slash is refused even where the joined path stays inside the folder, since "a/b" would land in
// a subfolder.
std::string PathOfSheet(const std::string& savePath, const std::string& title) {
    const std::optional<std::string> path = SafeJoin(savePath, title + ".csv");
    if (!path || title.find('/') != std::string::npos || title.find("..") != std::string::npos)
        throw Error("The sheet title \"{}\" cannot be a file name", title);
    return *path;
}

// Rows {"a", "b"} and {"c"} become "a\tb\nc", with no line break at the end. Nothing is quoted, so
// a tab or line break within a cell would shift the cells after it when ParseCSV splits the text.
std::string ValuesToCSV(const SheetValues& values, std::string_view title) {
    std::string text;
    for (size_t row = 0; row < values.size(); ++row) {
        text += row > 0 ? "\n" : "";
        for (size_t column = 0; column < values[row].size(); ++column) {
            const std::string& cell = values[row][column];
            if (cell.find_first_of("\t\r\n") != std::string::npos)
                throw Error("{}, row {}, column {}: a cell cannot hold a tab or a line break", title, row + 1,
                            column + 1);
            text.append(column > 0 ? "\t" : "").append(cell);
        }
    }
    return text;
}

struct DownloadedSheet {
    std::string Title;
    std::string Path;
    std::string Text;
};

void SaveCSVToFile(const DownloadedSheet& sheet) {
    // An emptied sheet must not leave the file of an earlier download behind, or the next import
    // would still read it.
    if (sheet.Text.empty()) {
        RemoveFile(sheet.Path);
        LogInfo("{} is empty", sheet.Title);
    } else {
        WriteFileAtomically(sheet.Path, sheet.Text);
    }
}

} // namespace

void DownloadSheetsAsCSV(ISpreadsheetService& service, std::string_view spreadsheetId, const std::string& savePath,
                         const std::string& credentialsPath) {
    // A missing credentials file is only logged: the caller gets no exception, and the service is
    // not called.
    if (!FileExists(credentialsPath))
        return LogError("No credentials file at path {}", credentialsPath);
    Authorize(service, credentialsPath);

    std::vector<DownloadedSheet> sheets;
    for (const std::string& title : service.ListSheets(spreadsheetId)) {
        // Case does not matter, so "Ignore" and "IGNORED" are both skipped, and their values are
        // not fetched.
        if (ToLower(title).find("ignore") == std::string::npos)
            sheets.push_back(
                {title, PathOfSheet(savePath, title), ValuesToCSV(service.GetValues(spreadsheetId, title), title)});
    }
    CreateFolders(savePath);
    for (const DownloadedSheet& sheet : sheets)
        SaveCSVToFile(sheet);
}

} // namespace tillside
