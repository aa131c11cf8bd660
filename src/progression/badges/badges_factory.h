/*
 * Declares the badge counter of the main game, which fills in the two hooks of its base class: one
 * subscribes to events, the other gives a badge's number. The private helpers hold the rules for
 * single badges, and the injected systems are the only state.
 */
#pragma once

#include "screens/hud/base_badges_factory.h"

namespace tillside {

class GameFlags;
class IBattlePass;
class ICharacterCardFactory;
class IChatSystem;
class ICollectionsSystem;
class ICurrencySystem;
class IInventorySystem;
class IMailbox;
class IManagerSlotsSystem;
class IMath;
class IPiggyBank;
class IProfitUpgradesSystem;
class ITaskSystem;
class IWorkerSlotsSystem;
class ItemsCardSystem;
class Locations;
class StoreBadgesSystem;

// What the badges of the main game count. Nothing is cached: every recount asks the systems again.
class BadgesFactory final : public BaseBadgesFactory {
public:
    BadgesFactory();

private:
    void Subscribe() override;
    // Const, as are the helpers, so asking for a number changes none of this class's own members.
    int GetCount(BadgeNotificationType type) const override;

    // Adds up GetCount for the given types; a type must not be part of its own sum, or the calls
    // would never end.
    int SumOf(std::initializer_list<BadgeNotificationType> types) const;
    int GetPossibleOffers() const;
    int GetPossibleBattlePass() const;
    int GetPossiblePiggyBank() const;
    int CountAffordableUpgrades() const;
    int CountCharactersToUpgrade() const;
    int CountChatsToProceed() const;
    int CountNewEquipment() const;
    int CountWorkersToPlace() const;

    Inject<GameFlags> _flags{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<IMath> _math{this};
    Inject<IProfitUpgradesSystem> _profitUpgrades{this};
    // Optional members may be empty, so every use has to test them first; the plain ones are used
    // without a test.
    InjectOptional<Locations> _locations{this};
    Inject<ITaskSystem> _tasks{this};
    Inject<ICharacterCardFactory> _cards{this};
    InjectOptional<IChatSystem> _chats{this};
    Inject<StoreBadgesSystem> _store{this};
    Inject<IMailbox> _mailbox{this};
    InjectOptional<ItemsCardSystem> _itemCards{this};
    InjectOptional<ICollectionsSystem> _collections{this};
    InjectOptional<IPiggyBank> _piggyBank{this};
    InjectOptional<IBattlePass> _battlePass{this};
    InjectOptional<IInventorySystem> _inventory{this};
    Inject<IWorkerSlotsSystem> _workerSlots{this};
    InjectOptional<IManagerSlotsSystem> _managerSlots{this};
};

} // namespace tillside
