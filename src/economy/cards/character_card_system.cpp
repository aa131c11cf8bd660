/*
 * Adds and upgrades character cards: the card is looked up in the factory and changed, its boost
 * is brought into line with its level, and events go out along the way. BoostsFollowEveryCard
 * chooses whether upgrades and boost updates go by the level alone or also ask the slots. The
 * offers in _store are saved with the level, and are drawn only while the list is empty and at
 * least three cards are owned.
 */
#include "economy/cards/character_card_system.h"

#include "core/balance/save_keys.h"
#include "core/bus/app_event_provider.h"
#include "core/lifecycle/saves.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/character_slots.h"
#include "engine/base/log.h"
#include "engine/base/random_source.h"

namespace tillside {

namespace {

// Also the number of owned cards needed, as no card is offered twice.
constexpr size_t OfferCount = 3;

std::string AnalyticsNameOf(int cardId) {
    return fmt::format("Character{0}", cardId);
}

bool TakesASlot(const CharacterCard& card) {
    const CharacterCardType type = card.GetConfig().Type;
    return type == CharacterCardType::WorkerGirl || type == CharacterCardType::ManagerGirl;
}

// Takes one card out, by its weight in the smallest box. Null when the draw hits none, as when all weigh nothing.
const CharacterCard* TakeByWeight(std::vector<CharacterCard*>& cards) {
    int total = 0;
    for (const CharacterCard* card : cards)
        total += card->GetConfig().Box1Weight;
    const float drawn = RandomSource::Current().Between(0, static_cast<float>(total));

    int reached = 0;
    for (CharacterCard* card : cards) {
        reached += card->GetConfig().Box1Weight;
        // With weights 5, 0 and 3 a draw of 5 isn't below 5, nor below 5 again, but is below 8, so
        // the third card is taken. A card of weight 0 never raises the sum and so is never hit.
        if (drawn < static_cast<float>(reached)) {
            // Invalidates the loop's iterators, so the return has to follow at once.
            std::erase(cards, card);
            return card;
        }
    }
    return nullptr;
}

} // namespace

CharacterCardSystem::CharacterCardSystem(CardRules rules) : _rules(rules) {}

void CharacterCardSystem::AddCards(int id, int amount, GetRewardPlace place) {
    CharacterCard* card = _cards->GetById(id);
    if (!card)
        return;
    // Has to be asked before the copies are added, because that unlocks the card and raises its
    // level to 1.
    if (card->GetLevel() == 0) {
        OnCardAdded(*card);
        AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::CharacterUnlock, id);
    }
    card->AddCards(amount);
    OnCardChanged(*card);
    // This may be the third card owned, the first moment at which offers can be drawn.
    DrawOffersIfNone();
    PlayBoostUpToLevel(*card);
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::GetAnyCard, amount);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::GetAnyCard, AnalyticsNameOf(id), amount,
                                   card->GetAmount(), place);
}

void CharacterCardSystem::UpgradeCard(int id, int cards) {
    CharacterCard* card = _cards->GetById(id);
    if (!card)
        return;
    card->Upgrade(cards);
    if (_rules.BoostsFollowEveryCard)
        PlayBoostUpToLevel(*card);
    else
        RecalculateBoost(*card);
    OnCardChanged(*card);
    OnCardUpgrade(*card);
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::UpgradeCharacterCard, AnalyticsNameOf(id),
                                   card->GetLevel());
}

void CharacterCardSystem::UpdateWorkerCharacterBoosts() {
    for (const auto& card : _cards->GetCards()) {
        if (_rules.BoostsFollowEveryCard) {
            // A worker who isn't owned yet keeps her boost running, empty.
            Boost* boost = card->GetConfig().Type == CharacterCardType::WorkerGirl ? FindBoost(*card) : nullptr;
            if (boost)
                _boosts->SetStack(*boost, card->GetLevel());
            continue;
        }
        if (card->IsOwned() && TakesASlot(*card))
            RecalculateBoost(*card);
    }
}

bool CharacterCardSystem::Load(bool /*clearData*/) {
    if (auto saved = Saves::Read<StoreCardsData>(_keys->CardStore))
        _store = std::move(*saved);
    return true;
}

SaveData CharacterCardSystem::GetData() {
    return Saves::Write(_keys->CardStore, _store);
}

void CharacterCardSystem::InitSceneObjects() {
    // Covers a start without stored offers; with loaded ones this does nothing.
    DrawOffersIfNone();
    if (!_rules.BoostsFollowEveryCard)
        UpdateWorkerCharacterBoosts();
}

Boost* CharacterCardSystem::FindBoost(const CharacterCard& card) const {
    Boost* boost = _boosts->GetBoost(BoostSourceType::CharacterCardBoost, card.GetId());
    if (!boost)
        LogInfo("Boost for character [{0}] is null", card.GetId());
    return boost;
}

// Whether or not the card sits in a slot; the next recalculation sees to that.
void CharacterCardSystem::PlayBoostUpToLevel(const CharacterCard& card) {
    if (Boost* boost = FindBoost(card)) {
        // At level 4 with a counter of 1 the boost is played three times. A counter above the
        // level is left as it is, so this never lowers a boost.
        for (int missing = card.GetLevel() - boost->GetCounter(); missing > 0; --missing)
            _boosts->PlayBoost(boost);
    }
}

void CharacterCardSystem::RecalculateBoost(const CharacterCard& card) {
    Boost* boost = FindBoost(card);
    if (!boost)
        return;
    if (IsBenched(card))
        boost->SetCounter(0);
    else
        _boosts->SetStack(*boost, card.GetLevel());
}

bool CharacterCardSystem::IsBenched(const CharacterCard& card) const {
    switch (card.GetConfig().Type) {
    case CharacterCardType::WorkerGirl: return !_workerSlots->IsWorkerInAnySlot(card.GetId());
    // In a level without manager slots every manager is benched.
    case CharacterCardType::ManagerGirl: return !_managerSlots || !_managerSlots->IsManagerInAnySlot(card.GetId());
    // Other types need no slot, so a recalculation sets their boost to the level.
    default: return false;
    }
}

void CharacterCardSystem::DrawOffersIfNone() {
    std::vector<CharacterCard*> owned = _cards->GetByCardLevel(1);
    if (!_store.Cards.empty() || owned.size() < OfferCount)
        return;
    while (_store.Cards.size() < OfferCount) {
        const CharacterCard* card = TakeByWeight(owned);
        // Ends the draw early, as when the cards left weigh nothing, and keeps the offers taken so
        // far.
        if (!card)
            return;
        _store.Cards.push_back({.CardId = card->GetId(), .Cost = card->GetCost()});
    }
}

} // namespace tillside
