#include "core/resources/preload_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "engine/base/log.h"
#include "engine/video/video_file.h"

#include <algorithm>

namespace tillside {

PreloadSystem::PreloadSystem() = default;

void PreloadSystem::PreloadCharacterAvatars() {
    for (const CharacterCardConfig& card : _balance->DefaultBalance().CharacterCards)
        _resources->PreloadAvatar(card.CardId);
}

void PreloadSystem::PrepareAvatarVideos() {
    if (std::ranges::none_of(_balance->DefaultBalance().CharacterCards, &CharacterCardConfig::IsAnimatedAvatar))
        return;
    if (_openingVideoLibraries.valid())
        return;
    _openingVideoLibraries = std::async(std::launch::async, [] {
        // Where they can't be opened, each avatar keeps its still and says why.
        if (const std::string missing = VideoReader::OpenLibraries(); !missing.empty())
            LogWarning("The moving avatars will stand still: {}", missing);
    });
}

} // namespace tillside
