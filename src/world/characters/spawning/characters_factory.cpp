/*
 * Takes character views from a pool and keeps plain pointers to those in use in one list, in the
 * order they were added. Lookups walk that list from the start, so of several views with the same
 * skin the earliest is found.
 */
#include "world/characters/spawning/characters_factory.h"

#include "engine/container/pool.h"

#include <algorithm>
#include <fmt/core.h>

namespace tillside {

CharactersFactory::CharactersFactory() = default;

CharacterView& CharactersFactory::SpawnCharacter(CharacterSkin skin, const Outfit& outfit) {
    CharacterView& character = _pool->Spawn();
    // The counter goes up here, before the name is built, so the view with id 7 gets a node named
    // CharacterView [7].
    character.Reinitialize(skin, ++_charactersNumber, outfit);
    character.GetNode().SetName(fmt::format("CharacterView [{0}]", _charactersNumber));
    _characters.push_back(&character);
    return character;
}

void CharactersFactory::RemoveCharacter(CharacterView& character) {
    if (_pool->IsFree(character))
        return;
    _pool->Despawn(character);
    // A despawned view has to leave the list too, or lookups would go on finding it.
    std::erase(_characters, &character);
}

void CharactersFactory::AddCharacter(CharacterView& character) {
    if (!GetBySkin(character.GetCurrentCharacterSkin()))
        _characters.push_back(&character);
}

CharacterView* CharactersFactory::GetById(int id) const {
    const auto found = std::ranges::find(_characters, id, &CharacterView::GetId);
    return found == _characters.end() ? nullptr : *found;
}

CharacterView* CharactersFactory::GetBySkin(CharacterSkin skin) const {
    const auto found = std::ranges::find(_characters, skin, &CharacterView::GetCurrentCharacterSkin);
    return found == _characters.end() ? nullptr : *found;
}

} // namespace tillside
