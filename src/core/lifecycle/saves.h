#pragma once

#include "core/lifecycle/load_system.h"
#include "engine/base/app_state.h"
#include "engine/data/json_memo.h"

namespace tillside {

class ISavedTexts;

// Lets any system read its record without depending on the save system, which depends on them all.
class Saves {
public:
    static void SetSource(ISavedTexts* source);
    // Empty when nothing is stored under the key.
    static std::string GetSaveDataByKey(std::string_view key);

    // Nothing when nothing is stored. Throws Error for a record that is damaged.
    template <class T>
    static std::optional<T> Read(std::string_view key) {
        const std::string text = GetSaveDataByKey(key);
        try {
            return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text);
        } catch (...) {
            OnUnreadable(key);
            throw;
        }
    }

    // A record that is as it was at its last save is not written again.
    template <class T>
    static SaveData Write(std::string_view key, const T& record) {
        return {std::string(key), AppState<JsonMemo>().ToJson(key, record)};
    }

private:
    static void OnUnreadable(std::string_view key);
};

} // namespace tillside
