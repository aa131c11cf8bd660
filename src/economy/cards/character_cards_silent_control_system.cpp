#include "economy/cards/character_cards_silent_control_system.h"

#include "core/loading/level_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/reward_windows.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

// Before this location the tutorials hand out the cards.
constexpr int FirstLevelWithGrants = 3;

// A worker can still be hired in the location that unlocks the card, so is only due in the next.
bool IsDue(const CharacterCardConfig& card, int levelId) {
    if (card.RegionUnlocked <= 0)
        return false;
    return (card.Type == CharacterCardType::ManagerGirl && card.RegionUnlocked <= levelId) ||
           (card.Type == CharacterCardType::WorkerGirl && card.RegionUnlocked < levelId);
}

} // namespace

CharacterCardsSilentControlSystem::CharacterCardsSilentControlSystem() = default;

void CharacterCardsSilentControlSystem::InitSceneObjects() {
    const int levelId = _levels->GetLevelId();
    if (levelId < FirstLevelWithGrants)
        return;
    for (const auto& card : _cards->GetCards()) {
        if (card->IsOwned() || !IsDue(card->GetConfig(), levelId))
            continue;
        card->AddCards(1);
        if (card->GetConfig().Type == CharacterCardType::ManagerGirl)
            _windows->OpenWindow<BoxCharacterPresentWindow>(card.get());
    }
}

} // namespace tillside
