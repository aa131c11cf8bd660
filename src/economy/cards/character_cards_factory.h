#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/lifecycle/load_system.h"
#include "economy/cards/character_card.h"
#include "engine/container/inject.h"

#include <memory>
#include <vector>

namespace tillside {

struct LevelTables;
struct SaveKeys;

// Every character card of the level's table, owned or not, in table order.
class ICharacterCardFactory : public virtual Object {
public:
    virtual const std::vector<std::unique_ptr<CharacterCard>>& GetCards() const = 0;
    // Null for an unknown id.
    CharacterCard* GetById(int id) const;
    // Those at this level or above.
    std::vector<CharacterCard*> GetByCardLevel(int level) const;
};

// Makes the cards and keeps their state, which a new location leaves as it is.
class CharacterCardsFactory final : public ICharacterCardFactory, public IInitGameLogic, public ILoadSystem {
public:
    CharacterCardsFactory();

    const std::vector<std::unique_ptr<CharacterCard>>& GetCards() const override { return _cards; }

    void InitGameLogic() override;
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    std::vector<std::unique_ptr<CharacterCard>> _cards;
};

} // namespace tillside
