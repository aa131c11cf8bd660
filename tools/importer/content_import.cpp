/*
 * Turns the sheets of each listed table into JSON and saves the results together. Each entry of
 * the list picks a table type, whose empty table is filled by the matching ImportTable and kept as
 * text in a map. Saving starts after the last import, so a fault in a sheet leaves the generated
 * folder as it was.
 */
#include "importer/content_import.h"

#include "core/balance/table_classes.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "importer/table_import.h"

#include <filesystem>
#include <map>

namespace tillside {
namespace {

// In the order of their names. Downloaded sheets are called ".csv", but have tabs like the rest.
std::vector<std::string> ListSheets(const std::string& folder) {
    // A folder is walked in no fixed order, so the map sorts by stem. Items.tsv beside Items.csv
    // gives the stem "Items" twice and is refused.
    std::map<std::string, std::string> byName;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        const bool isSheet = file.extension() == ".tsv" || file.extension() == ".csv";
        if (isSheet && !byName.emplace(file.stem(), file).second)
            throw Error("{} holds two sheets named {}", folder, file.stem().string());
    }
    std::vector<std::string> files;
    for (const auto& [name, file] : byName)
        files.push_back(file);
    return files;
}

} // namespace

void ImportContent(const std::string& contentFolder, const std::string& generatedFolder) {
    const auto infos = FromJson<std::vector<TableInfo>>(ReadFile(contentFolder + "/balance/tables.json"));
    // The list goes in first, so a table that bears its name fails the emplace below, just as a
    // repeated table name does.
    std::map<std::string, std::string> jsonByName = {{std::string(TableListName), ToJson(infos, JsonStyle::Indented)}};
    for (const TableInfo& info : infos) {
        VisitEmptyTable(info.TableAsset, [&](auto table) {
            ImportTable(ParseCSV(info.Sheets, ListSheets(contentFolder + "/" + info.Sheets), '\t'), table);
            if (!jsonByName.emplace(info.Name, ToJson(table, JsonStyle::Indented)).second)
                throw Error("Two tables are named {}", info.Name);
        });
    }
    for (const auto& [name, json] : jsonByName) {
        const std::string path = fmt::format("{}/balance/{}.json", generatedFolder, name);
        WriteFileAtomically(path, json);
        LogInfo("Saved {0} to: {1}", name, path);
    }
}

} // namespace tillside
