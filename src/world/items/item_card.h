#pragma once

#include "core/vocabulary/game_param_type.h"
#include "engine/base/event.h"

namespace tillside {

// A room's card as it is stored.
struct ItemCardData {
    int Id = 0;
    int Amount = 0;
    int Level = 0;

    RECORD(Id, Amount, Level)
};

struct ItemCardUpgradeCost {
    int Cards = 0;
    double Currency = 0;
    GameParamType CurrencyType{};
};

// The collectible card of a room. It is at level 0 until the first copy comes.
class ItemCard final : public Object {
public:
    ItemCard(int itemId, int region) : _data{.Id = itemId}, _region(region) {}

    Event<ItemCard&> OnUpgrade;

    int GetId() const { return _data.Id; }
    int GetLevel() const { return _data.Level; }
    int GetAmount() const { return _data.Amount; }
    // The location of its room.
    int GetRegion() const { return _region; }

    // These raise the event.
    void AddCards(int value);
    void ChangeAmount(int value);
    void Upgrade();

    // These don't.
    void SetLevel(int level) { _data.Level = level; }
    const ItemCardData& GetData() const { return _data; }
    void SetData(const ItemCardData& data) { _data = data; }

private:
    ItemCardData _data;
    int _region;
};

} // namespace tillside
