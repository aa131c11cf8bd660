#pragma once

#include "engine/data/json.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tillside {

// The JSON of values kept under names, written again only when a value would not write the same text as the one
// that was written last under its name. Most of what a game saves is as it was a few seconds ago, and comparing it
// costs a fraction of writing it.
class JsonMemo {
public:
    template <class T>
    const std::string& ToJson(std::string_view name, const T& value) {
        auto found = _entries.find(name);
        if (found == _entries.end())
            found = _entries.emplace(std::string(name), nullptr).first;
        auto* entry = dynamic_cast<Entry<T>*>(found->second.get());
        if (!entry) {
            // New, or under a name that another type had.
            auto made = std::make_unique<Entry<T>>(value, tillside::ToJson(value));
            entry = made.get();
            found->second = std::move(made);
        } else if (!WritesSameJson(entry->Value, value)) {
            std::string json = tillside::ToJson(value);
            entry->Value = value;
            entry->Json = std::move(json);
        }
        return entry->Json;
    }

private:
    struct AnyEntry {
        virtual ~AnyEntry() = default;
    };
    template <class T>
    struct Entry final : AnyEntry {
        Entry(const T& value, std::string json) : Value(value), Json(std::move(json)) {}

        T Value;
        std::string Json;
    };

    std::map<std::string, std::unique_ptr<AnyEntry>, std::less<>> _entries;
};

} // namespace tillside
