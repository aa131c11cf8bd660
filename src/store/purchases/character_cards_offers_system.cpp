/*
 * Runs dated card offers through a cycle: closed, counting down to the end date, closed again. A
 * purchase sets a sold-out flag beside it, which the end of the countdown clears. Windows open by
 * the clock, in UpdateStartTimeState, while ticks move the countdown, and RecalculateTimers sets
 * it by the clock again. InitGameLogic must come first: it builds the records that Load looks up
 * by id and the timer that InitSceneObjects listens to.
 */
#include "store/purchases/character_cards_offers_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_progress_factory.h"
#include "economy/rewards/reward_system.h"
#include "engine/base/numbers.h"
#include "online/time/main_time_system.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr double CheckSeconds = 120;
constexpr int CheckTimerId = 1;
// Besides ISO 8601, the form that spreadsheets write: "03/01/2025 18:00:00". Without a zone, a date is UTC.
constexpr std::string_view SheetDatePattern = "MM/dd/yyyy HH:mm:ss";

std::optional<DateTime> ParseOfferDate(std::string_view text) {
    if (auto date = DateTime::ParseIso8601(text))
        return date;
    return DateTime::ParseExact(text, SheetDatePattern);
}

struct CharacterCardsOfferSaveData {
    int OfferId = 0;
    bool IsSoldOut = false;

    RECORD(OfferId, IsSoldOut)
};

} // namespace

// The countdown goes on, so a bought offer still counts as running and stays in
// GetAllActiveOffers.
void CharacterCardsOfferData::SetSoldOutState(bool isSoldOut) {
    _soldOut = isSoldOut;
    OnStatusChanged(*this);
}

void CharacterCardsOfferData::UpdateStartTimeState(DateTime now) {
    if (IsStarted() || _soldOut)
        return;
    const std::optional<DateTime> start = ParseOfferDate(_config.StartDate);
    const std::optional<DateTime> end = ParseOfferDate(_config.EndDate);
    // The start belongs to the window and the end doesn't: with an end of 18:00:00, the offer can
    // open at 17:59:59 but not at 18:00:00. A date that neither format reads keeps it closed.
    if (!start || !end || *start > now || *end <= now)
        return;
    _end = *end;
    // Opened at 17:30 for an end at 18:00, it counts 1800 seconds. The countdown is set before the
    // event, so a listener that asks for the active offers finds this one started and doesn't
    // start it twice.
    _countdown.emplace((*end - now).TotalSeconds());
    OnStatusChanged(*this);
}

void CharacterCardsOfferData::Recalculate(DateTime now) {
    if (!_countdown)
        return;
    // What is left becomes the whole countdown, from 0 again. If 600 seconds were to go and the
    // game was away for 400, the target is now 200.
    _countdown->SetTarget((_end - now).TotalSeconds());
    _countdown->SetCurrent(0);
    // Its end has passed meanwhile.
    if (_countdown->IsProgressCompleted())
        OnCompleted();
}

void CharacterCardsOfferData::Tick(float deltaTime) {
    if (!_countdown)
        return;
    _countdown->Tick(deltaTime);
    if (_countdown->IsProgressCompleted())
        OnCompleted();
    else
        OnTimerUpdate();
}

void CharacterCardsOfferData::OnCompleted() {
    // Reset before the event, so listeners already see the offer as neither started nor sold out.
    _countdown.reset();
    _soldOut = false;
    OnStatusChanged(*this);
}

CharacterCardsOffersSystem::CharacterCardsOffersSystem() = default;

std::vector<CharacterCardsOfferData*> CharacterCardsOffersSystem::GetAllActiveOffers() {
    // An offer may have opened since the last timed check, and without this would be missing until
    // the next one.
    UpdateStartTimes();
    std::vector<CharacterCardsOfferData*> active;
    for (CharacterCardsOfferData& offer : _offers) {
        if (offer.IsRunning())
            active.push_back(&offer);
    }
    return active;
}

CharacterCardsOfferData* CharacterCardsOffersSystem::GetOffer(int offerId) {
    const auto found = std::ranges::find(_offers, offerId, [](const auto& offer) { return offer.GetConfig().OfferId; });
    return found != _offers.end() ? &*found : nullptr;
}

void CharacterCardsOffersSystem::GrantPurchase(int offerId) {
    CharacterCardsOfferData* offer = GetOffer(offerId);
    if (!offer)
        return;
    const CharacterCardsOfferConfig& config = offer->GetConfig();
    _rewards->ClaimReward({GameParamType::CharacterCards, config.CardId, static_cast<float>(config.CardsAmount)},
                          GetRewardPlace::Store);
    offer->SetSoldOutState(true);
}

void CharacterCardsOffersSystem::RecalculateTimers() {
    const DateTime now = MainTimeSystem::TimeNow();
    for (CharacterCardsOfferData& offer : _offers)
        offer.Recalculate(now);
}

void CharacterCardsOffersSystem::InitGameLogic() {
    _check = &_progresses->CreateProgress(
        GameProgressOwnerType::CharacterCardsOffersSystem, GameParamType::Timer, CheckSeconds,
        {.Id = CheckTimerId, .Looped = true, .Updatable = true, .ResetIfExist = true});
    // Destroys the old records with their listeners, so pointers got from GetOffer before this are
    // dead. Adding to the deque afterwards moves no record.
    _offers.clear();
    const DateTime now = MainTimeSystem::TimeNow();
    for (const CharacterCardsOfferConfig& row : _balance->MainGame().CharacterCardsOffers) {
        // The first row with an id wins; GetOffer would never find a later duplicate.
        if (GetOffer(row.OfferId))
            continue;
        _offers.emplace_back(row).UpdateStartTimeState(now);
    }
}

void CharacterCardsOffersSystem::InitSceneObjects() {
    _check->CompletedEvent.Add(this, &CharacterCardsOffersSystem::UpdateStartTimes);
}

// A record may end its countdown, and its listeners leave, within its own tick.
void CharacterCardsOffersSystem::Tick(float deltaTime) {
    for (CharacterCardsOfferData& offer : _offers)
        offer.Tick(deltaTime);
}

bool CharacterCardsOffersSystem::Load(bool /*clearData*/) {
    const auto saved = Saves::Read<std::vector<CharacterCardsOfferSaveData>>(_keys->CharacterCardsOffers);
    if (!saved)
        return true;
    for (const CharacterCardsOfferSaveData& item : *saved) {
        // A saved id that has no record is passed over, and so drops out of the next save.
        if (CharacterCardsOfferData* offer = GetOffer(item.OfferId)) {
            offer->_soldOut = item.IsSoldOut;
            offer->OnStatusChanged(*offer);
        }
    }
    return true;
}

SaveData CharacterCardsOffersSystem::GetData() {
    std::vector<CharacterCardsOfferSaveData> records;
    for (const CharacterCardsOfferData& offer : _offers)
        records.push_back({offer.GetConfig().OfferId, offer.IsSoldOut()});
    return Saves::Write(_keys->CharacterCardsOffers, records);
}

void CharacterCardsOffersSystem::UpdateStartTimes() {
    const DateTime now = MainTimeSystem::TimeNow();
    for (CharacterCardsOfferData& offer : _offers)
        offer.UpdateStartTimeState(now);
}

} // namespace tillside
