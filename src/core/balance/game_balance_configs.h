#pragma once

#include "core/balance/base_balance_config.h"
#include "core/balance/table_info.h"
#include "engine/base/task.h"

#include <typeinfo>

namespace tillside {

class IJsonDownloader;
class ILoadBalanceHandler;
class LocalizationTable;
struct BalanceConfig;
struct MainGameTables;

// Owns every table of the game. A table keeps its address for the whole run, but its rows only once Init is done.
class GameBalanceConfigs final : public Object {
public:
    // Reads the shipped tables. Throws Error when one is missing or malformed.
    explicit GameBalanceConfigs(const ILoadBalanceHandler& loader);

    // Lays its download over each remote table, one after another, and registers the tables for Get.
    // A download that fails or cannot be read leaves its table as shipped.
    Task<> Init(IJsonDownloader& downloader);

    // The main table. Asking for it before one is set throws. A level's services read their own level's tables from
    // its LevelTables, and what every level shares from MainGame().
    const BalanceConfig& DefaultBalance() const;
    const MainGameTables& MainGame() const;
    void SetDefaultBalance();
    void SetBalance(const BalanceConfig& newBalance) { _currentBalance = &newBalance; }

    // The registered table of exactly this type, or null.
    template <class T>
    const T* Get() const {
        return Get<T>([](const T& table) { return typeid(table) == typeid(T); });
    }
    // The first registered table of this or a derived type that the predicate accepts, or null.
    template <class T>
    const T* Get(auto predicate) const {
        for (const BaseBalanceConfig* registered : _balances) {
            if (const auto* table = dynamic_cast<const T*>(registered); table && predicate(*table))
                return table;
        }
        LogMissing(typeid(T));
        return nullptr;
    }

    // The list of tables, which is there before Init.
    const std::vector<TableInfo>& GetTableInfos() const { return _tableInfos; }
    const BaseBalanceConfig* GetBalanceByType(TableType type) const;
    const BaseBalanceConfig* GetBalanceByName(std::string_view name) const;
    const LocalizationTable& GetLocalizationTable() const;

private:
    template <class T>
    const T& GetShipped() const;
    const BaseBalanceConfig* FindListed(auto predicate) const;
    void Register(const BaseBalanceConfig& table);
    static void LogMissing(const std::type_info& type);

    std::vector<TableInfo> _tableInfos;
    std::vector<std::unique_ptr<BaseBalanceConfig>> _tables; // one for each info, null where it names no class
    std::vector<const BaseBalanceConfig*> _balances;
    const BalanceConfig* _currentBalance = nullptr;
};

} // namespace tillside
