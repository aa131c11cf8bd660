// A downloaded table, laid over the one that was shipped. One that can't be read must change nothing.

#include "core/balance/table_classes.h"
#include "engine/base/error.h"
#include "engine/data/json.h"
#include "fuzz.h"

using namespace tillside;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const fuzz::Input input(data, size);
    const auto types = EnumTableOf<TableAssetType>().GetMembers();
    const auto type = static_cast<TableAssetType>(types[input.Choice % types.size()].Value);
    VisitEmptyTable(type, [&]<class Table>(const Table&) {
        Table table;
        const std::string before = ToJson(table);
        try {
            table.LoadFromJson(input.Text);
        } catch (const Error&) {
            fuzz::Require(ToJson(table) == before, "a download that can't be read leaves the table as it was");
        }
    });
    return 0;
}
