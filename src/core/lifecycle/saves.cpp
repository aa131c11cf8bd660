/*
 * Passes reads on to the one source held in AppState. While none is set, every key reads as empty
 * and word of a damaged record goes nowhere.
 */
#include "core/lifecycle/saves.h"

#include "core/ports/saved_texts.h"
#include "engine/base/app_state.h"

namespace tillside {

using Source = Handle<ISavedTexts>;

void Saves::SetSource(ISavedTexts* source) {
    AppState<Source>() = source;
}

std::string Saves::GetSaveDataByKey(std::string_view key) {
    const ISavedTexts* source = AppState<Source>();
    return source ? source->GetSaveDataByKey(key) : std::string();
}

void Saves::OnUnreadable(std::string_view key) {
    if (ISavedTexts* source = AppState<Source>())
        source->OnUnreadable(key);
}

} // namespace tillside
