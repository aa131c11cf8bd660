#pragma once

#include <string>
#include <string_view>

namespace tillside {

class Assets;

// A source of the tables that the game ships.
class ILoadBalanceHandler {
public:
    virtual ~ILoadBalanceHandler() = default;

    // Throws Error when there is no such table.
    virtual std::string ReadJson(std::string_view name) const = 0;

    // A copy of a table as it was shipped, which no download has touched.
    template <class Table>
    Table GetBalance(std::string_view name) const {
        Table table;
        table.LoadFromJson(ReadJson(name));
        return table;
    }
};

// Fetches a table from whichever source it is handed, past the registry.
class RemoteBalanceConfig {
public:
    template <class Table>
    static Table GetBalance(const ILoadBalanceHandler& loader, std::string_view name) {
        return loader.GetBalance<Table>(name);
    }
};

// Reads the tables that the importer wrote among the assets.
class ResourcesBalanceLoader final : public ILoadBalanceHandler {
public:
    explicit ResourcesBalanceLoader(const Assets& assets) : _assets(assets) {}

    std::string ReadJson(std::string_view name) const override;

private:
    const Assets& _assets;
};

} // namespace tillside
