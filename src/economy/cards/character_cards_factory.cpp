/*
 * Builds one card per row of the level's table, then puts saved state onto those cards.
 * InitGameLogic therefore has to run before Load, or GetById would find nothing and the saved data
 * would be dropped.
 */
#include "economy/cards/character_cards_factory.h"

#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/tools/find.h"

namespace tillside {

namespace {

struct CharacterCardSaveData {
    std::vector<CharacterCardData> Items;

    RECORD(Items)
};

} // namespace

CharacterCard* ICharacterCardFactory::GetById(int id) const {
    const auto* found = FindBy(GetCards(), &CharacterCard::GetId, id);
    return found ? found->get() : nullptr;
}

std::vector<CharacterCard*> ICharacterCardFactory::GetByCardLevel(int level) const {
    std::vector<CharacterCard*> found;
    for (const auto& card : GetCards()) {
        if (card->GetLevel() >= level)
            found.push_back(card.get());
    }
    return found;
}

CharacterCardsFactory::CharacterCardsFactory() = default;

void CharacterCardsFactory::InitGameLogic() {
    // Each card keeps a reference to its row, so the table must neither go away nor move its rows
    // while the cards live.
    for (const CharacterCardConfig& row : _tables->CharacterCards)
        _cards.push_back(std::make_unique<CharacterCard>(row));
}

bool CharacterCardsFactory::Load(bool /*clearData*/) {
    if (const auto saved = Saves::Read<CharacterCardSaveData>(_keys->CardCharacters)) {
        for (const CharacterCardData& data : saved->Items) {
            // Saved ids that the table doesn't have are skipped, and cards without a saved entry
            // keep the state they already had.
            if (CharacterCard* card = GetById(data.Id))
                card->SetData(data);
        }
    }
    return true;
}

SaveData CharacterCardsFactory::GetData() {
    CharacterCardSaveData record;
    for (const auto& card : _cards)
        record.Items.push_back(card->GetData());
    return Saves::Write(_keys->CardCharacters, record);
}

} // namespace tillside
