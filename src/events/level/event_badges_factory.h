#pragma once

#include "screens/hud/base_badges_factory.h"

namespace tillside {

class GameBalanceConfigs;
class GameFlags;
class ICharacterCardFactory;
class ICurrencySystem;
class IMath;
class IProfitUpgradesSystem;
class ITaskSystem;
class LevelSystem;
class StoreBadgesSystem;

// What the badges of a live event count: its store, its upgrades and its cards. Every other badge stays hidden.
class EventBadgesFactory final : public BaseBadgesFactory {
public:
    EventBadgesFactory();

private:
    void Subscribe() override;
    int GetCount(BadgeNotificationType type) const override;

    int CountAffordableUpgrades() const;
    bool CanMoveOn() const;

    Inject<GameFlags> _flags{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<IMath> _math{this};
    Inject<IProfitUpgradesSystem> _profitUpgrades{this};
    Inject<LevelSystem> _levels{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<ITaskSystem> _tasks{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<StoreBadgesSystem> _store{this};
};

} // namespace tillside
