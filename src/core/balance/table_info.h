#pragma once

#include "engine/data/reflect.h"

namespace tillside {

ENUM(TableType, Localization = 0, Balance = 1, DailyRewards = 2);

// The class of a table.
ENUM(TableAssetType, None, LocalizationTable, BalanceConfig, DailyRewardsSettings, Event1Balance, Event2Balance,
     EnergyEventBalance);

// One table of the game: what it is, where it is written, and whether a download may replace it.
struct TableInfo {
    TableType Type = TableType::Balance;
    std::string Version;
    std::string Name;            // also of its shipped file
    TableAssetType TableAsset{}; // an entry without one is ignored
    std::string Sheets;          // a folder of the content
    std::string SpreadSheetLink;
    bool RemoteBalance = false;
    std::string BalanceEndpoint; // a path on the storage host

    RECORD(Type, Version, Name, TableAsset, Sheets, SpreadSheetLink, RemoteBalance, BalanceEndpoint)
};

// The name under which the list of TableInfo is shipped beside the tables.
inline constexpr std::string_view TableListName = "GameBalanceConfigs";

} // namespace tillside
