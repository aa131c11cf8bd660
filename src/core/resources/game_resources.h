#pragma once

#include "core/resources/character_view_setup.h"
#include "core/resources/visual_configs.h"
#include "engine/base/object.h"

#include <map>

namespace tillside {

struct Element;

// The pictures and view settings that screens and views look up by name or by kind.
class GameResources final : public Object {
public:
    // From "GameResources.xml". Throws Error, with file and line, for a mistake in it.
    GameResources();
    explicit GameResources(const Element& source);

    // A folder or an extension in a name is ignored. A picture that the game lacks is empty.
    Sprite GetSprite(std::string_view spriteName) const;
    bool IsSpriteExist(std::string_view spriteName) const;
    Sprite GetAvatarSprite(int cardId) const;
    Sprite GetAvatarIconSprite(int cardId) const;
    // Loads an avatar ahead of its first use, and keeps it for the whole run.
    void PreloadAvatar(int cardId);

    // The first entry of a kind, or null.
    const RewardSpriteConfig* GetRewardSpriteConfig(GameParamType type) const;
    const InvItemQualityConfig* GetInvItemQualityConfig(InventoryItemQuality quality) const;
    const BoxCardQualityConfig* GetRareQualityConfig(Quality quality) const;
    const ChainOfferViewConfig* GetChainOfferViewConfig(ChainOfferType type) const;
    const CharacterViewSetup* GetCharacterViewSetup(CharacterSkin characterSkin) const;

    // The tokens of the hints on the loading screen.
    const std::vector<std::string>& GetLoadingTexts() const { return _loadingTexts; }

    RECORD(_rewardIcons, _loadingTexts, _invItemQualityConfigs, _boxOpenFxColorConfigs, _viewConfigs,
           _characterViewSetups)

private:
    std::vector<RewardSpriteConfig> _rewardIcons;
    std::vector<std::string> _loadingTexts;
    std::vector<InvItemQualityConfig> _invItemQualityConfigs;
    std::vector<BoxCardQualityConfig> _boxOpenFxColorConfigs;
    std::vector<ChainOfferViewConfig> _viewConfigs;
    std::vector<CharacterViewSetup> _characterViewSetups;
    std::map<std::string, Sprite, std::less<>> _preloadedSprites;
};

} // namespace tillside
