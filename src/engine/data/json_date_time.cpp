/*
 * Writes a DateTime as ISO 8601 text and reads it back, rejecting text that doesn't parse.
 */
#include "engine/base/date_time.h"
#include "engine/data/json.h"

#include <fmt/core.h>

namespace tillside {

void WriteJson(JsonWriter& writer, const DateTime& value) {
    std::string text = value.ToIso8601();
    // Zero-padded to seven digits before the text's last character: 1234 ticks become .0001234.
    if (const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond)
        text.insert(text.size() - 1, fmt::format(".{:07}", fraction));
    writer.String(text);
}

void ReadJson(const JsonValue& json, DateTime& value) {
    const std::optional<DateTime> date = DateTime::ParseIso8601(json.AsString());
    if (!date)
        json.Reject("an ISO 8601 date");
    value = *date;
}

} // namespace tillside
