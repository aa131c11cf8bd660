/*
 * Loads the shipped tables, lays downloads over them and answers lookups. The constructor reads
 * the list of tables and parses each into _tables, at the same index as its info. Init then
 * overwrites those objects in place and registers them in _balances, which holds plain pointers
 * into _tables. The lookups by list entry and the default balance go to _tables and work before
 * Init, whereas Get sees registered tables only.
 */
#include "core/balance/game_balance_configs.h"

#include "core/balance/balance_loader.h"
#include "core/balance/ports/json_downloader.h"
#include "core/balance/table_classes.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"

#include <future>

namespace tillside {
namespace {

// The visitor runs only if TableAsset names a class, so the call itself is the answer and the
// empty table is ignored.
bool NamesTable(const TableInfo& info) {
    bool named = false;
    VisitEmptyTable(info.TableAsset, [&]<class Table>(const Table&) { named = true; });
    return named;
}

// Null where the info names no class of table.
std::unique_ptr<BaseBalanceConfig> ParseShipped(const TableInfo& info, const std::string& json) {
    std::unique_ptr<BaseBalanceConfig> table;
    VisitEmptyTable(info.TableAsset, [&]<class Table>(const Table&) {
        table = std::make_unique<Table>();
        table->LoadFromJson(json);
    });
    return table;
}

// A missing or empty download leaves the table alone. Catching Error is enough to keep the shipped
// rows, because LoadFromJson changes nothing when it throws one.
void ApplyDownload(const TableInfo& info, const std::optional<std::string>& json, BaseBalanceConfig& table) {
    if (!json || json->empty())
        return;
    try {
        table.LoadFromJson(*json);
    } catch (const Error& failure) {
        LogWarning("The downloaded table {} cannot be read, so the shipped one stays: {}", info.Name, failure.what());
    }
}

} // namespace

GameBalanceConfigs::GameBalanceConfigs(const ILoadBalanceHandler& loader)
    : _tableInfos(FromJson<std::vector<TableInfo>>(loader.ReadJson(TableListName))) {
    // Parsing the tables is most of what the game does before its first frame, so each is parsed on a thread of its
    // own, but the first on this one. A table's parsing touches nothing but its text and itself.
    std::vector<std::string> texts;
    // The texts are complete before a thread starts, since the threads hold references to the
    // elements and a growing vector would move them. An info without a class gets an empty text,
    // which keeps the indexes in step.
    for (const TableInfo& info : _tableInfos)
        texts.push_back(NamesTable(info) ? loader.ReadJson(info.Name) : std::string());
    // Declared after the texts so that it is destroyed first: if a parse throws, the destructors
    // of these futures wait for their threads while the texts still exist.
    std::vector<std::future<std::unique_ptr<BaseBalanceConfig>>> others;
    for (size_t index = 1; index < _tableInfos.size(); ++index)
        others.push_back(
            std::async(std::launch::async, ParseShipped, std::cref(_tableInfos[index]), std::cref(texts[index])));
    if (!_tableInfos.empty())
        _tables.push_back(ParseShipped(_tableInfos.front(), texts.front()));
    // Collected in list order, whichever thread ends first, so that _tables[i] belongs to
    // _tableInfos[i]. A parse that failed throws again here.
    for (auto& parsed : others)
        _tables.push_back(parsed.get());
}

Task<> GameBalanceConfigs::Init(IJsonDownloader& downloader) {
    for (size_t index = 0; index < _tables.size(); ++index) {
        const TableInfo& info = _tableInfos[index];
        BaseBalanceConfig* const table = _tables[index].get();
        if (!table)
            continue;
        if (info.RemoteBalance)
            ApplyDownload(info, co_await downloader.DownloadJson(info.BalanceEndpoint), *table);
        // Registered only after its download is applied. The localization table stays out of Get
        // and is reached through GetLocalizationTable.
        if (info.Type != TableType::Localization)
            Register(*table);
    }
}

template <class T>
const T& GameBalanceConfigs::GetShipped() const {
    // Null entries fail the cast and are passed over. After Init the table found here carries its
    // download too.
    for (const auto& table : _tables) {
        if (const auto* wanted = dynamic_cast<const T*>(table.get()))
            return *wanted;
    }
    throw Error("The list of tables has no {}", TypeName(typeid(T)));
}

// Stops at the first match, so null means either that nothing matched or that the matching info
// names no class.
const BaseBalanceConfig* GameBalanceConfigs::FindListed(auto predicate) const {
    for (size_t index = 0; index < _tables.size(); ++index) {
        if (predicate(_tableInfos[index]))
            return _tables[index].get();
    }
    return nullptr;
}

const BalanceConfig& GameBalanceConfigs::DefaultBalance() const {
    if (!_currentBalance)
        throw Error("The default balance was read before it was set");
    return *_currentBalance;
}

const MainGameTables& GameBalanceConfigs::MainGame() const {
    return DefaultBalance();
}

void GameBalanceConfigs::SetDefaultBalance() {
    SetBalance(GetShipped<BalanceConfig>());
}

const BaseBalanceConfig* GameBalanceConfigs::GetBalanceByType(TableType type) const {
    return FindListed([type](const TableInfo& info) { return info.Type == type; });
}

const BaseBalanceConfig* GameBalanceConfigs::GetBalanceByName(std::string_view name) const {
    return FindListed([name](const TableInfo& info) { return info.Name == name; });
}

const LocalizationTable& GameBalanceConfigs::GetLocalizationTable() const {
    return GetShipped<LocalizationTable>();
}

void GameBalanceConfigs::Register(const BaseBalanceConfig& table) {
    // Compares dynamic types, so there is one entry for each class: a later table of the same
    // class takes over the earlier one's place.
    for (const BaseBalanceConfig*& registered : _balances) {
        if (typeid(*registered) == typeid(table)) {
            registered = &table;
            return;
        }
    }
    _balances.push_back(&table);
}

void GameBalanceConfigs::LogMissing(const std::type_info& type) {
    LogWarning("Balance with type {0} not found", TypeName(type));
}

} // namespace tillside
