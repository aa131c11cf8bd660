#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/ports/room_cards.h"
#include "engine/container/inject.h"
#include "world/items/item_card.h"

#include <deque>

namespace tillside {

class GameBalanceConfigs;
class IBadgeFactory;
class IBoostSystem;
class ICurrencySystem;
class IMath;
class ITutorial;
class LevelSystem;
struct SaveKeys;

// The cards of all rooms of the game, which go with the player from location to location.
class ItemsCardSystem final : public IItemsCardSystem,
                              public IInitGameLogic,
                              public ILoadSystem,
                              public IInitSceneObjects {
public:
    ItemsCardSystem();

    Event<> OnCardUpgraded;

    // In table order. The opened ones are those of the locations reached so far.
    const std::vector<ItemCard*>& GetAllCards() const { return _allCards; }
    const std::vector<ItemCard*>& GetOpenedCards() const { return _openedCards; }
    ItemCard* GetById(int itemId) const;
    void AddItemCards(int itemId, int amount) override;

    // Upgrading. What has no card, or no price, costs more than anybody has.
    ItemCardUpgradeCost GetUpgradeCost(const ItemCard& card) const;
    ItemCardUpgradeCost GetUpgradeCost(int itemId) const;
    bool IsEnoughUpgradeResources(const ItemCard& card) const;
    int GetAvailableUpgradeItemsCount() const;
    bool TryUpgradeItem(int itemId);

    void TryStartTutorial();

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override { CheckCardsLevel(); }

private:
    void CheckCardsLevel();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<SaveKeys> _keys{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<ITutorial> _tutorialSystem{this};
    Inject<IBadgeFactory> _badgeFactory{this};
    Inject<ICurrencySystem> _currency{this};
    Inject<IMath> _math{this};

    std::deque<ItemCard> _storage;
    std::vector<ItemCard*> _allCards;
    std::vector<ItemCard*> _openedCards;
};

} // namespace tillside
