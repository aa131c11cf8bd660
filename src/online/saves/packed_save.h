#pragma once

#include "engine/base/date_time.h"
#include "engine/data/json_memo.h"
#include "engine/data/ordered_map.h"
#include "engine/data/reflect.h"
#include "engine/storage/gzip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tillside {

// A whole save, in memory.
struct PackedSaveData {
    DateTime CreateDate;
    DateTime ModifyDate;
    double TotalPlaySeconds = 0;
    // Each save key with its system's JSON.
    OrderedMap<std::string, std::string> SystemsData;
};

// A whole save, as the server keeps it.
struct PackedSaveSaveData {
    // The dates are Unix seconds; their "Str" twins are for people, and never read.
    std::string CreateDate;
    std::string CreateDateStr;
    std::string ModifyDate;
    std::string ModifyDateStr;
    double TotalPlayTime = 0;
    // The systems' records as one JSON object, either plain or gzipped.
    std::string SystemsData;
    std::vector<uint8_t> SystemsDataBytes;

    RECORD(CreateDate, CreateDateStr, ModifyDate, ModifyDateStr, TotalPlayTime, SystemsData, SystemsDataBytes)
};

enum class Packing { Compressed, Plain };

// Packs one save after another, keeping what the next one can use again: each record's text as it is written within
// the whole, since most records are as they were, and gzip's stream. Each is packed as Pack packs it, to the byte.
class SavePacker {
public:
    PackedSaveSaveData Pack(const PackedSaveData& save, Packing packing = Packing::Compressed);

private:
    std::string SystemsJson(const OrderedMap<std::string, std::string>& systems);

    JsonMemo _records;
    std::unique_ptr<GzipStream> _gzip;
};

PackedSaveSaveData Pack(const PackedSaveData& save, Packing packing = Packing::Compressed);
// Nothing for a record that holds no systems' data. Throws Error for one that is damaged.
std::optional<PackedSaveData> Unpack(const PackedSaveSaveData& record);

// The newest save in a reply of the server: of its list of main saves, or of an event's route.
// Nothing when the reply says that there is none. Throws Error for any other reply.
std::optional<PackedSaveData> ReadMainSaveReply(std::string_view reply);
std::optional<PackedSaveData> ReadEventSaveReply(std::string_view reply);

// Saves hold a date as its Unix seconds, in decimal.
std::string ToUnixText(DateTime date);
std::optional<DateTime> ParseUnixText(std::string_view text);

} // namespace tillside
