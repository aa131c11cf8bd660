#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "core/vocabulary/places.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class Boost;
class CharacterCard;
class GameProgress;
class IBoostSystem;
class ICharacterCardFactory;
class IManagerSlotsSystem;
class IWorkerSlotsSystem;
struct SaveKeys;

// An offer of the card store. The two counts are the store's to set.
struct StoreCardData {
    int CardId = 0;
    int CountCard = 0;
    int CountMax = 0;
    int Cost = 0;

    RECORD(CardId, CountCard, CountMax, Cost)
};

struct StoreCardsData {
    std::vector<StoreCardData> Cards;

    RECORD(Cards)
};

// What can be done with character cards, along with the boosts and the events that follow from it.
class ICharacterCardSystem : public virtual Object {
public:
    // The first comes just before a card is unlocked.
    Event<CharacterCard&> OnCardAdded;
    Event<CharacterCard&> OnCardChanged;
    Event<CharacterCard&> OnCardUpgrade;
    Event<> OnChangeStoreData;

    // Both do nothing for an unknown id. Whoever upgrades has checked the copies, and pays the price.
    virtual void AddCards(int id, int amount, GetRewardPlace place) = 0;
    virtual void UpgradeCard(int id, int cards) = 0;
    // For the slots to call when they change: a worker or a manager boosts only from a slot.
    virtual void UpdateWorkerCharacterBoosts() = 0;

    // The offers of the card store, and the timer that renews them, which is null where they never change.
    virtual StoreCardsData& GetStoreData() = 0;
    virtual GameProgress* GetProgress() const { return nullptr; }
};

// Where a kind of level's cards differ. The defaults are the main game's.
struct CardRules {
    // A card's boost follows its level whether or not it sits in a slot; the slots, not the start of the scene, set
    // the workers' boosts.
    bool BoostsFollowEveryCard = false;
};

// The card operations of a level. The offers are drawn once, as soon as three cards are owned.
class CharacterCardSystem final : public ICharacterCardSystem, public ILoadSystem, public IInitSceneObjects {
public:
    explicit CharacterCardSystem(CardRules rules = {});

    void AddCards(int id, int amount, GetRewardPlace place) override;
    void UpgradeCard(int id, int cards) override;
    void UpdateWorkerCharacterBoosts() override;
    StoreCardsData& GetStoreData() override { return _store; }

    bool Load(bool clearData) override;
    SaveData GetData() override;
    void InitSceneObjects() override;

private:
    Boost* FindBoost(const CharacterCard& card) const;
    void PlayBoostUpToLevel(const CharacterCard& card);
    void RecalculateBoost(const CharacterCard& card);
    bool IsBenched(const CharacterCard& card) const;
    void DrawOffersIfNone();

    Inject<ICharacterCardFactory> _cards{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IWorkerSlotsSystem> _workerSlots{this};
    InjectOptional<IManagerSlotsSystem> _managerSlots{this};
    Inject<SaveKeys> _keys{this};
    CardRules _rules;
    StoreCardsData _store;
};

} // namespace tillside
