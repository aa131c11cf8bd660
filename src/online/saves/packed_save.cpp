/*
 * Converts a save between its in-memory form and the record that the server keeps, and finds that
 * record in the server's replies. Packing turns the map of systems into one JSON object, then
 * stores it as text or as gzipped bytes; Unpack reverses this from whichever field is filled. The
 * reply readers tell "no save" from "damaged": the first returns nothing, the second throws Error,
 * and callers rely on that difference to choose between a fresh start and a halt.
 */
#include "online/saves/packed_save.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/gzip.h"

namespace tillside {
namespace {

constexpr std::string_view DisplayDatePattern = "MM/dd/yyyy HH:mm:ss '+00:00'";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A byte order mark is three bytes in front of the JSON and is cut off before the text is parsed.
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

// Just one of SystemsData and SystemsDataBytes is filled, and the other stays empty, which is how
// Unpack knows the format.
PackedSaveSaveData SavePacker::Pack(const PackedSaveData& save, Packing packing) {
    PackedSaveSaveData packed{.CreateDate = ToUnixText(save.CreateDate),
                              .CreateDateStr = save.CreateDate.Format(DisplayDatePattern),
                              .ModifyDate = ToUnixText(save.ModifyDate),
                              .ModifyDateStr = save.ModifyDate.Format(DisplayDatePattern),
                              .TotalPlayTime = save.TotalPlaySeconds};
    std::string systems = SystemsJson(save.SystemsData);
    if (packing == Packing::Plain) {
        packed.SystemsData = std::move(systems);
    } else {
        // The stream is made at the first compressed save, so a packer that only packs plainly
        // never creates one.
        if (!_gzip)
            _gzip = std::make_unique<GzipStream>();
        const std::string bytes = _gzip->Pack(systems);
        packed.SystemsDataBytes.assign(bytes.begin(), bytes.end());
    }
    return packed;
}

// The object that ToJson writes of the map, from each record's text as a JSON text.
std::string SavePacker::SystemsJson(const OrderedMap<std::string, std::string>& systems) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, json] : systems) {
        // Each value is a string that itself holds JSON, so its quotes are escaped: a record
        // {"a":1} under the key K becomes {"K":"{\"a\":1}"}. The memo is asked by key and current
        // text.
        writer.Name(key);
        writer.Json(_records.ToJson(key, json));
    }
    writer.EndObject();
    return writer.TakeText();
}

// The packer lives for this one call, so nothing is reused; a caller that saves repeatedly gains
// from keeping a SavePacker.
PackedSaveSaveData Pack(const PackedSaveData& save, Packing packing) {
    return SavePacker().Pack(save, packing);
}

std::optional<PackedSaveData> Unpack(const PackedSaveSaveData& record) {
    if (record.SystemsData.empty() && record.SystemsDataBytes.empty()) {
        LogInfo("CLOUD SAVE is null or empty!");
        return std::nullopt;
    }

    PackedSaveData save;
    // A date that doesn't parse becomes the default DateTime instead of failing the save.
    // MainSaveWrapper::LoadCloudSave looks for that default before it stores a creation date.
    save.CreateDate = ParseUnixText(record.CreateDate).value_or(DateTime());
    save.ModifyDate = ParseUnixText(record.ModifyDate).value_or(DateTime());
    save.TotalPlaySeconds = record.TotalPlayTime;
    // Plain text wins if both fields are filled; the bytes are unzipped only when the text is
    // empty.
    const JsonDocument systems(record.SystemsData.empty() ? Decompress(record.SystemsDataBytes) : record.SystemsData);
    ReadJson(systems.GetRoot(), save.SystemsData);
    return save;
}

// A reply without "data" throws, while an empty list is a valid answer that means no save.
std::optional<PackedSaveData> ReadMainSaveReply(std::string_view reply) {
    const JsonDocument document(reply);
    const JsonValue root = document.GetRoot();
    const std::optional<JsonValue> entries = root.FindMember("data");
    if (!entries)
        throw Error("The reply holds no list of saves");
    // The older entries are not looked at, so damage in them does no harm.
    return entries->GetItemCount() == 0 ? std::nullopt : ReadEntry(entries->GetItem(0));
}

// An empty reply, or an entry with an "id" but no "data", means no save. An object with neither
// member is some other answer, and throws.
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

// Text that is no number gives nothing, while "0" is a real date, the start of Unix time.
std::optional<DateTime> ParseUnixText(std::string_view text) {
    const std::optional<int64_t> seconds = ParseNumber<int64_t>(text);
    return seconds ? std::optional(DateTime::FromUnixSeconds(*seconds)) : std::nullopt;
}

} // namespace tillside
