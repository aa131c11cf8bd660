#include "online/saves/packed_save.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/gzip.h"

namespace tillside {
namespace {

constexpr std::string_view DisplayDatePattern = "MM/dd/yyyy HH:mm:ss '+00:00'";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::vector<uint8_t> Compress(std::string_view json) {
    const std::string bytes = Gzip(json);
    return {bytes.begin(), bytes.end()};
}

std::string Decompress(const std::vector<uint8_t>& bytes) {
    std::string json = Gunzip(std::string(bytes.begin(), bytes.end()));
    if (json.starts_with(ByteOrderMark))
        json.erase(0, ByteOrderMark.size());
    return json;
}

// The save in a stored entry's "data": the record itself, or its JSON as a text.
std::optional<PackedSaveData> ReadEntry(const JsonValue& entry) {
    const std::optional<JsonValue> data = entry.FindMember("data");
    if (!data || data->IsNull()) {
        LogInfo("CLOUD SAVE is null");
        return std::nullopt;
    }

    PackedSaveSaveData record;
    if (data->IsString())
        record = FromJson<PackedSaveSaveData>(data->AsString());
    else
        ReadJson(*data, record);
    return Unpack(record);
}

} // namespace

PackedSaveSaveData Pack(const PackedSaveData& save, Packing packing) {
    const std::string systems = ToJson(save.SystemsData);
    return {.CreateDate = ToUnixText(save.CreateDate),
            .CreateDateStr = save.CreateDate.Format(DisplayDatePattern),
            .ModifyDate = ToUnixText(save.ModifyDate),
            .ModifyDateStr = save.ModifyDate.Format(DisplayDatePattern),
            .TotalPlayTime = save.TotalPlaySeconds,
            .SystemsData = packing == Packing::Plain ? systems : "",
            .SystemsDataBytes = packing == Packing::Compressed ? Compress(systems) : std::vector<uint8_t>()};
}

std::optional<PackedSaveData> Unpack(const PackedSaveSaveData& record) {
    if (record.SystemsData.empty() && record.SystemsDataBytes.empty()) {
        LogInfo("CLOUD SAVE is null or empty!");
        return std::nullopt;
    }

    PackedSaveData save;
    save.CreateDate = ParseUnixText(record.CreateDate).value_or(DateTime());
    save.ModifyDate = ParseUnixText(record.ModifyDate).value_or(DateTime());
    save.TotalPlaySeconds = record.TotalPlayTime;
    const JsonDocument systems(record.SystemsData.empty() ? Decompress(record.SystemsDataBytes) : record.SystemsData);
    ReadJson(systems.GetRoot(), save.SystemsData);
    return save;
}

std::optional<PackedSaveData> ReadMainSaveReply(std::string_view reply) {
    const JsonDocument document(reply);
    const JsonValue root = document.GetRoot();
    const std::optional<JsonValue> entries = root.FindMember("data");
    if (!entries)
        throw Error("The reply holds no list of saves");
    // The older entries are not looked at, so damage in them does no harm.
    return entries->GetItemCount() == 0 ? std::nullopt : ReadEntry(entries->GetItem(0));
}

std::optional<PackedSaveData> ReadEventSaveReply(std::string_view reply) {
    if (reply.empty())
        return std::nullopt;
    const JsonDocument document(reply);
    const JsonValue root = document.GetRoot();
    if (!root.FindMember("id") && !root.FindMember("data"))
        throw Error("The reply is no saved entry");
    return ReadEntry(root);
}

std::string ToUnixText(DateTime date) {
    return std::to_string(date.ToUnixSeconds());
}

std::optional<DateTime> ParseUnixText(std::string_view text) {
    const std::optional<int64_t> seconds = ParseNumber<int64_t>(text);
    return seconds ? std::optional(DateTime::FromUnixSeconds(*seconds)) : std::nullopt;
}

} // namespace tillside
