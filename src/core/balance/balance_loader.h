#pragma once

#include <string>
#include <string_view>

namespace tillside {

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

// Reads the tables that the importer wrote into the folder of generated content.
class ResourcesBalanceLoader final : public ILoadBalanceHandler {
public:
    explicit ResourcesBalanceLoader(std::string generatedFolder) : _generatedFolder(std::move(generatedFolder)) {}

    std::string ReadJson(std::string_view name) const override;

private:
    std::string _generatedFolder;
};

} // namespace tillside
