/*
 * Draws one reward onto the face of a card that came out of a box. Each Draw looks the reward up
 * by its type or id, then passes what it found to the shared setters of the base class, which
 * write into the scene nodes and skip the optional ones that a face lacks. A failed lookup still
 * draws a face, with a hidden icon or plain frames in place of the missing data. The returned
 * quality is meant for the caller and can differ from the one that the frames show.
 */
#include "screens/boxes/box_small_rewards.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/level_tables.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/formulas/math.h"
#include "engine/base/numbers.h"
#include "screens/cards/card_looks.h"
#include "screens/widgets/animated_avatar_view.h"
#include "world/items/items_card_system.h"

#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(BoxSmallRewardCurrency);
REGISTER_COMPONENT(BoxSmallRewardCharacterCard);
REGISTER_COMPONENT(BoxSmallRewardInventoryItem);
REGISTER_COMPONENT(BoxSmallRewardItemCard);

namespace {

// The bound is exclusive: 999 is still written with "F0", while 1000 already takes "0.##".
constexpr float FirstShortenedAmount = 1000;

} // namespace

BoxSmallRewardBaseItem::BoxSmallRewardBaseItem() = default;
BoxSmallRewardCharacterCard::BoxSmallRewardCharacterCard() = default;
BoxSmallRewardInventoryItem::BoxSmallRewardInventoryItem() = default;
BoxSmallRewardItemCard::BoxSmallRewardItemCard() = default;

void BoxSmallRewardBaseItem::SetIcon(Sprite sprite) {
    // The sprite is tested before the next line moves it away; in the other order the test could
    // see an emptied sprite and hide a good icon.
    _icon->SetActive(static_cast<bool>(sprite));
    _icon->SetSprite(std::move(sprite));
}

void BoxSmallRewardBaseItem::SetCount(std::string_view text) {
    if (_count)
        _count->SetText(text);
}

void BoxSmallRewardBaseItem::SetName(std::string_view text) {
    if (_name)
        _name->SetText(text);
}

void BoxSmallRewardBaseItem::SetFrames(Quality quality) {
    DrawCardFrames(*_frontFrame, *_backFrame, quality, *_resources);
    // Set both ways, so that a face drawn a second time loses the sparkles of an earlier, better
    // reward.
    if (_sparkles)
        _sparkles->SetActive(IsPrecious(quality));
}

// Callers pass 0 as `needed` when there is no card to upgrade. That hides the bar and also keeps
// the division below from a zero divisor. The count is written first, so it shows even on a face
// without a bar.
void BoxSmallRewardBaseItem::SetCopies(float gained, int held, int needed) {
    SetCount(fmt::format("X{0}", PrettyPrint::ToCountString(gained)));
    if (!_progress)
        return;
    // A card at its last level has nothing to work towards.
    const bool hasNextLevel = needed > 0 && needed < std::numeric_limits<int>::max();
    _progress->SetActive(hasNextLevel);
    if (hasNextLevel) {
        // Both sides are cast because whole numbers would cut the fraction off: 3 of 10 has to
        // give 0.3, not 0.
        _progress->SetValue(static_cast<float>(held) / static_cast<float>(needed));
        _progressText->SetText(
            fmt::format("{0}/{1}", PrettyPrint::ToCountString(held), PrettyPrint::ToCountString(needed)));
    }
}

Quality BoxSmallRewardCurrency::Draw(const Reward& reward) {
    const RewardSpriteConfig* icons = _resources->GetRewardSpriteConfig(reward.Type);
    SetIcon(icons ? icons->Sprite2 : Sprite());
    SetCount("+" + PrettyPrint::ToFormattedString(reward.Amount, reward.Amount < FirstShortenedAmount ? "F0" : "0.##"));
    return Quality::None;
}

// The name is built from the reward's id alone, so it's there even when the factory has no such
// card. That case then falls back to common frames, no icon and no bar.
Quality BoxSmallRewardCharacterCard::Draw(const Reward& reward) {
    const CharacterCard* card = _cards->GetById(reward.Id);
    if (_animatedAvatar)
        _animatedAvatar->ShowCardAvatar(card ? &card->GetConfig() : nullptr);
    SetName(PrettyPrint::ToLocalized(fmt::format("CHARACTER_NAME_{0}", reward.Id)));
    if (!card) {
        SetFrames(Quality::Common);
        SetIcon({});
        SetCopies(reward.Amount, 0, 0);
        return Quality::Common;
    }
    const Quality quality = card->GetConfig().Quality;
    // The price of the next level depends on the card's present level and its quality, so it's
    // asked for anew at each draw.
    const double needed =
        _math->GetValue(GameParamType::CharacterCardUpgradeCards, card->GetLevel(), 0, static_cast<int>(quality));
    SetFrames(quality);
    SetIcon(_resources->GetSprite(AvatarNameOf(*card, *_resources)));
    SetCopies(reward.Amount, card->GetAmount(), ToInt(needed));
    return quality;
}

// Writes no count, so the amount of the reward isn't shown here. An unknown id gives the quality
// None, an empty name and no icon.
Quality BoxSmallRewardInventoryItem::Draw(const Reward& reward) {
    const auto* row = FindBy(_balance->MainGame().InventoryItems, &InventoryItemConfig::Id, reward.Id);
    const Quality quality = row ? ToQuality(row->Quality) : Quality::None;
    SetFrames(quality);
    SetIcon(row ? _resources->GetSprite(row->SpriteName) : Sprite());
    SetName(row ? PrettyPrint::ToLocalized(row->NameToken) : std::string());
    return quality;
}

// The frames are Rare for every room card, yet the result is None, so the caller gets no quality
// to celebrate. Without the card system, or without the card in it, only the gained copies show
// and the bar is hidden.
Quality BoxSmallRewardItemCard::Draw(const Reward& reward) {
    const ItemConfig* row = FindBy(_tables->Items, &ItemConfig::ItemId, reward.Id);
    const ItemCard* card = _itemCards ? _itemCards->GetById(reward.Id) : nullptr;
    SetFrames(Quality::Rare);
    SetIcon(row ? _resources->GetSprite(row->SpriteName) : Sprite());
    if (card)
        SetCopies(reward.Amount, card->GetAmount(), _itemCards->GetUpgradeCost(reward.Id).Cards);
    else
        SetCopies(reward.Amount, 0, 0);
    return Quality::None;
}

} // namespace tillside
