#pragma once

#include "core/vocabulary/places.h"
#include "core/vocabulary/reward.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class GameFlags;
class GameParamFactory;
class IBadgeFactory;
class IBoostSystem;
class ICharacterCardFactory;
class ICollectionsSystem;
class ICurrencySystem;
class IGallerySystem;
class IInventorySystem;
class IItemsCardSystem;
class IRewardGenerateSystem;
class IStoreBoxStorageSystem;
class WindowsSystem;
struct BoxConfig;
struct LevelTables;

// Gives the player whatever was earned or bought.
class IRewardSystem : public virtual Object {
public:
    // One reward, without any window. Boxes are stored; task boxes and cards of a random quality give nothing.
    virtual void ClaimReward(const Reward& reward, GetRewardPlace place) = 0;
    // The same for currencies and boxes only.
    virtual void ClaimReward(GameParamType type, float count, GetRewardPlace place) = 0;

    // A list, whose random cards are rolled and shown. With `box`, its boxes are opened and shown if the place is the
    // store; elsewhere they are stored.
    virtual void ClaimRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool box = false,
                              GameParamType boxType = GameParamType::Box1) = 0;
    virtual void ClaimRewards(const BoxConfig& boxConfig, GetRewardPlace place, bool box) = 0;

    // Draws the contents of one box without granting them. Empty for a type that has no row.
    virtual std::vector<Reward> GetRewardsForBox(GameParamType type) = 0;
};

// Takes lists of rewards apart: opens or stores their boxes, rolls their random cards and adds like to like. What a
// single reward does is left to the level's own class.
class RewardDispatcher : public IRewardSystem {
public:
    void ClaimRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool box = false,
                      GameParamType boxType = GameParamType::Box1) override;
    void ClaimRewards(const BoxConfig& boxConfig, GetRewardPlace place, bool box) override;
    std::vector<Reward> GetRewardsForBox(GameParamType type) override;

protected:
    RewardDispatcher();

    void StoreBoxes(const Reward& boxes);
    // Of things that come whole, a started unit counts.
    static int CountUnits(const Reward& reward);

    Inject<LevelTables> _tables{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IRewardGenerateSystem> _generator{this};

private:
    void ClaimAsBoxes(const std::vector<Reward>& rewards, GetRewardPlace place, GameParamType boxType);
    void ClaimWithRandomCards(const std::vector<Reward>& rewards, GetRewardPlace place);
    void ClaimEach(const std::vector<Reward>& rewards, GetRewardPlace place);
    void OpenBoxes(const Reward& boxes, std::vector<Reward>& contents);
    void RollCard(const Reward& randomCard, std::vector<Reward>& contents);

    Inject<WindowsSystem> _windows{this};
    Inject<IStoreBoxStorageSystem> _boxStorage{this};
};

// What each type of reward does in the main game.
class RewardSystem final : public RewardDispatcher {
public:
    RewardSystem();

    void ClaimReward(const Reward& reward, GetRewardPlace place) override;
    void ClaimReward(GameParamType type, float count, GetRewardPlace place) override;

private:
    void AddCharacterCards(int cardId, int amount);
    void AddItemCards(int itemId, int amount);
    void FinishCollection(int collectionId);

    Inject<ICurrencySystem> _currencies{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameFlags> _flags{this};
    Inject<IBoostSystem> _boosts{this};
    // Only the main game has equipment.
    InjectOptional<IInventorySystem> _inventory{this};
    Inject<ICharacterCardFactory> _cards{this};
    InjectOptional<IItemsCardSystem> _itemCards{this};
    Inject<IGallerySystem> _gallery{this};
    // Only the main game has collections.
    InjectOptional<ICollectionsSystem> _collections{this};
};

} // namespace tillside
