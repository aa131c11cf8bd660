#pragma once

#include "core/balance/rows/character_card_rows.h"
#include "engine/base/event.h"

namespace tillside {

inline constexpr int MainCharacterCardId = 0;

// A card as it is stored.
struct CharacterCardData {
    int Id = 0;
    int Amount = 0;
    int Level = 0;
    bool Viewed = false;
    int Cost = 0;
    bool IsFirstAssignComplete = false;

    RECORD(Id, Amount, Level, Viewed, Cost, IsFirstAssignComplete)
};

// A character to collect. The first copy of the card unlocks it, and further copies are spent on its levels.
class CharacterCard final : public Object {
public:
    explicit CharacterCard(const CharacterCardConfig& config)
        : _config(config), _data{.Id = config.CardId, .Level = config.StartLevel} {}

    // When it is unlocked or goes up a level.
    Event<CharacterCard&> OnUpgrade;

    const CharacterCardConfig& GetConfig() const { return _config; }
    int GetId() const { return _config.CardId; }
    int GetLevel() const { return _data.Level; }
    bool IsOwned() const { return _data.Level > 0; }
    // The copies that are not spent yet.
    int GetAmount() const { return _data.Amount; }
    // In tokens, in the card store.
    int GetCost() const { return _data.Cost; }
    void SetCost(int tokens) { _data.Cost = tokens; }

    // Growing. Unlock does nothing for a card that is owned.
    void Unlock();
    void AddCards(int copies);
    void Upgrade(int spentCopies);

    // Whether the player has seen it, and has ever put it in a slot.
    bool IsViewed() const { return _data.Viewed; }
    void SetViewedFlag() { _data.Viewed = true; }
    bool IsFirstAssigned() const { return _data.IsFirstAssignComplete; }
    void ChangeFirstAssignState(bool assigned) { _data.IsFirstAssignComplete = assigned; }

    // All of it at once, without the event.
    const CharacterCardData& GetData() const { return _data; }
    void SetData(const CharacterCardData& data);

private:
    const CharacterCardConfig& _config;
    CharacterCardData _data;
};

} // namespace tillside
