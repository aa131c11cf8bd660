/*
 * Reads the view settings from a template into tables and answers lookups in them by kind.
 * Pictures go by bare name instead: the preloaded ones are tried first, and the rest are looked up
 * at each request. Avatars are ordinary sprites whose names are built from the card's id.
 */
#include "core/resources/game_resources.h"

#include "core/tools/find.h"
#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"

namespace tillside {

namespace {

// "ui/icons/coin.svg" gives "coin", and "a.b.svg" gives "a.b", as only the last extension goes.
// Without a slash, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name;
// without a dot, npos as the length does the same. The result is a view into `path` and must not
// outlive it.
std::string_view BareName(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

std::string AvatarName(int cardId) {
    return fmt::format("Character_{}", cardId);
}

} // namespace

GameResources::GameResources() : GameResources(Templates::Current().GetFile("GameResources.xml")) {}

GameResources::GameResources(const Element& source) {
    // Fills the fields that RECORD names. The preloaded sprites are not among them, so that map
    // starts empty.
    FieldReader::ReadRecord(source, *this);
}

Sprite GameResources::GetSprite(std::string_view spriteName) const {
    const std::string_view name = BareName(spriteName);
    // The map's transparent comparison lets a view be looked up without building a string.
    const auto preloaded = _preloadedSprites.find(name);
    return preloaded != _preloadedSprites.end() ? preloaded->second : Sprite::Find(name);
}

bool GameResources::IsSpriteExist(std::string_view spriteName) const {
    // Asks for the picture's file and doesn't consult the preloaded sprites.
    return Assets::Current().FindByName("art", BareName(spriteName), ".svg") != nullptr;
}

Sprite GameResources::GetAvatarSprite(int cardId) const {
    return GetSprite(AvatarName(cardId));
}

Sprite GameResources::GetAvatarIconSprite(int cardId) const {
    // Card 7 gives "Character_7_icon", a name that PreloadAvatar doesn't store.
    return GetSprite(AvatarName(cardId) + "_icon");
}

void GameResources::PreloadAvatar(int cardId) {
    // The key, such as "Character_7", has no slash or dot, so BareName leaves it whole and
    // GetSprite finds it again. For a card that is already stored, emplace changes nothing.
    _preloadedSprites.emplace(AvatarName(cardId), GetAvatarSprite(cardId));
}

const RewardSpriteConfig* GameResources::GetRewardSpriteConfig(GameParamType type) const {
    return FindBy(_rewardIcons, &RewardSpriteConfig::Type, type);
}

const InvItemQualityConfig* GameResources::GetInvItemQualityConfig(InventoryItemQuality quality) const {
    return FindBy(_invItemQualityConfigs, &InvItemQualityConfig::Quality, quality);
}

const BoxCardQualityConfig* GameResources::GetRareQualityConfig(Quality quality) const {
    return FindBy(_boxOpenFxColorConfigs, &BoxCardQualityConfig::Quality, quality);
}

const ChainOfferViewConfig* GameResources::GetChainOfferViewConfig(ChainOfferType type) const {
    return FindBy(_viewConfigs, &ChainOfferViewConfig::Type, type);
}

const CharacterViewSetup* GameResources::GetCharacterViewSetup(CharacterSkin characterSkin) const {
    return FindBy(_characterViewSetups, &CharacterViewSetup::CharacterId, characterSkin);
}

} // namespace tillside
