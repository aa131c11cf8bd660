#pragma once

#include <string_view>

namespace tillside {

// A table that is imported from sheets, shipped as JSON, and that a download may overwrite at start.
struct BaseBalanceConfig {
    virtual ~BaseBalanceConfig() = default;

    // Fills the fields that are derived from text cells. Only the importer calls this, so JSON must carry them.
    virtual void OnParsed() = 0;
    // Replaces the fields that the JSON names and keeps the rest. Throws Error, changing nothing, if it is malformed.
    virtual void LoadFromJson(std::string_view json) = 0;
};

} // namespace tillside
