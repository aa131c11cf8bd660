/*
 * Goes through the card rows of the default balance and has the resources load and keep the avatar
 * of each.
 */
#include "core/resources/preload_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"

namespace tillside {

PreloadSystem::PreloadSystem() = default;

void PreloadSystem::PreloadCharacterAvatars() {
    // A card id that occurs twice adds no second entry, because PreloadAvatar keeps the first.
    for (const CharacterCardConfig& card : _balance->DefaultBalance().CharacterCards)
        _resources->PreloadAvatar(card.CardId);
}

} // namespace tillside
