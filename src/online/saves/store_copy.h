#pragma once

#include "engine/data/reflect.h"

#include <cstdint>
#include <string_view>

namespace tillside {

ENUM(StoreCopyMoment, Start, LevelChange);

// When the last copy of the device's store was taken. The copy holds this record itself, so that a store that starts
// again from it can tell the player which moment the game went back to.
struct StoreCopyRecord {
    static constexpr std::string_view Key = "STORE_COPY";

    StoreCopyMoment Moment = StoreCopyMoment::Start;
    int LevelId = 0;
    // Unix seconds of the game's clock; 0 when the moment is not known.
    std::int64_t Date = 0;

    RECORD(Moment, LevelId, Date)
};

} // namespace tillside
