/*
 * Launches the game for a picture, in the language named by an environment variable if it is set.
 */
#include "pictures/pictures.h"

#include "core/text/localization.h"
#include "engine/base/error.h"

namespace tillside {

void Pictures::Start(Launch launch) {
    Begin(std::move(launch));
    game.RunUntilPlaying();
}

void Pictures::Begin(Launch launch) {
    game.Begin(std::move(launch));
    // Localization comes from the running game, so this follows its Begin; an unknown name throws.
    if (const char* name = std::getenv("TILLSIDE_SCREENS_LANGUAGE")) {
        const std::optional<Language> language = ParseEnum<Language>(name, LetterCase::Ignore);
        if (!language)
            throw Error("There is no language \"{}\"", name);
        game.Get<Localization>().SetLanguage(*language);
    }
}

} // namespace tillside
