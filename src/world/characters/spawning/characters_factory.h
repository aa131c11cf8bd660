#pragma once

#include "engine/container/inject.h"
#include "world/characters/views/character_view.h"

namespace tillside {

template <class T>
class ViewPool;

// Hands out the level's character views, and finds those that are out.
class CharactersFactory final : public IEquipmentViews {
public:
    CharactersFactory();

    // Ids run 1, 2, 3... through the level.
    CharacterView& SpawnCharacter(CharacterSkin skin, const Outfit& outfit = {});
    // Does nothing for a view that is back already.
    void RemoveCharacter(CharacterView& character);
    // Makes a view of the scene findable, unless one with its skin is out.
    void AddCharacter(CharacterView& character);

    // The first that matches, or null.
    CharacterView* GetById(int id) const;
    CharacterView* GetBySkin(CharacterSkin skin) const;
    IEquipmentView* FindEquipmentView(CharacterSkin skin) const override { return GetBySkin(skin); }
    const std::vector<CharacterView*>& GetCharacters() const { return _characters; }

private:
    Inject<ViewPool<CharacterView>> _pool{this};
    std::vector<CharacterView*> _characters;
    int _charactersNumber = 0;
};

} // namespace tillside
