#pragma once

#include "core/vocabulary/quality.h"
#include "core/vocabulary/reward.h"
#include "engine/container/inject.h"

#include <optional>
#include <vector>

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class ICharacterCardFactory;
class LevelSystem;
struct BoxConfig;
struct CharacterCardConfig;
struct LevelTables;

// Draws what chance decides about a reward. It grants nothing.
class IRewardGenerateSystem : public virtual Object {
public:
    virtual std::vector<Reward> GetRewardsForBox(const BoxConfig& config) const = 0;
    // A card of the quality that the type names, with the amount left at 0; nothing when no card can be had.
    virtual std::optional<Reward> GetRandomCards(GameParamType type) const = 0;
};

// A box of any kind of level: its tokens, then what the level adds, then its character cards, of which it holds at
// least one whenever one can be had. No amount ever reaches its row's maximum, unless that is also the minimum.
class BaseRewardGenerateSystem : public IRewardGenerateSystem {
public:
    std::vector<Reward> GetRewardsForBox(const BoxConfig& config) const override;

protected:
    BaseRewardGenerateSystem();

    static Reward DrawTokens(const BoxConfig& config);
    // Common for any type that names no quality.
    static Quality QualityOfRandomCard(GameParamType randomCard);
    // What a box holds besides tokens and cards.
    virtual void AddExtras(const BoxConfig& config, std::vector<Reward>& rewards) const = 0;
    // A card of this quality that a box of the row can bring; 0 for none.
    virtual int GetCardId(const BoxConfig& config, Quality quality) const = 0;

private:
    void AddCharacterCards(const BoxConfig& config, std::vector<Reward>& rewards) const;
};

// Fills the boxes of the main game, which also hold equipment and item cards.
class RewardGenerateSystem final : public BaseRewardGenerateSystem {
public:
    RewardGenerateSystem();

    std::optional<Reward> GetRandomCards(GameParamType type) const override;
    // The scripted box: tokens, equipment and copies of the first worker's card.
    std::vector<Reward> GetRewardsForTutorial(const BoxConfig& config) const;

    // An index drawn by the weights for box 1, 2 or 3; -1 for no items, and their count when none is hit.
    static int GetRandomCard(int boxId, const std::vector<CharacterCardConfig>& items);

protected:
    void AddExtras(const BoxConfig& config, std::vector<Reward>& rewards) const override;
    int GetCardId(const BoxConfig& config, Quality quality) const override;

private:
    void AddItems(const BoxConfig& config, std::vector<Reward>& rewards) const;
    int GetItemId(const BoxConfig& config, InventoryItemQuality quality) const;
    void AddItemCards(const BoxConfig& config, std::vector<Reward>& rewards) const;

    std::vector<int> GetCardItems(const BoxConfig& config, Quality quality) const;
    bool IsCharacterHaveChats(int cardId) const;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelTables> _tables{this};
    Inject<LevelSystem> _levels{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<GameFlags> _flags{this};
};

} // namespace tillside
