/*
 * Runs a dated chain of offers whose steps are taken in order. The number of taken steps lives on
 * the server; SetCount brings each answer into the local count and the steps' bought flags, and
 * then tells the listeners. TakeStep opens one step at a time and sends it down the free or the
 * paid path, and both come back through EndStep. The save carries the offer's identity and a step
 * that was paid for but not yet counted. InitGameLogic has to choose the offer before Load can
 * compare a record with it.
 */
#include "store/offers/chain_offers_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/lifecycle/saves.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/vocabulary/places.h"
#include "economy/rewards/reward_system.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "screens/hud/main_window.h"
#include "store/offers/chain_offers_window.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <cmath>

namespace tillside {
namespace {

constexpr std::string_view SaveKey = "CHAIN_OFFERS";

struct OfferDates {
    DateTime Start;
    DateTime End;
};

// A date without an offset is UTC.
std::optional<OfferDates> ReadDates(const ChainOfferConfig& offer) {
    const std::optional<DateTime> start = DateTime::ParseIso8601(offer.StartDate);
    const std::optional<DateTime> end = DateTime::ParseIso8601(offer.EndDate);
    // One unreadable date is enough to make the offer count as undated, and InitGameLogic then
    // passes it over.
    if (!start || !end)
        return std::nullopt;
    return OfferDates{*start, *end};
}

} // namespace

ChainOffersSystem::ChainOffersSystem() = default;

bool ChainOffersSystem::IsOfferLocked(const ChainOfferRewardsConfig& step) const {
    // Steps are numbered from 1. With two bought, step 3 is open, as 2 < 2 is false, and step 4 is
    // locked, as 2 < 3 holds.
    return _boughtOffers < step.OfferID - 1;
}

bool ChainOffersSystem::IsOfferBought(const ChainOfferRewardsConfig& step) const {
    const ChainOfferData* data = FindStep(step.OfferID);
    // A step that isn't in the running chain counts as bought, so that it isn't offered.
    return !data || data->IsBought;
}

InApp* ChainOffersSystem::GetStepInApp(const ChainOfferRewardsConfig& step) const {
    return step.RewardType == ChainOfferType::InAppReward ? _inApps->GetInAppById(step.ParamInt) : nullptr;
}

bool ChainOffersSystem::HasStepLeft() const {
    return _currentOffer && _boughtOffers < static_cast<int>(_data.size());
}

void ChainOffersSystem::RecalculateProgressTime() {
    const std::optional<OfferDates> dates = _currentOffer ? ReadDates(*_currentOffer) : std::nullopt;
    if (!_isOfferActive || !dates)
        return;
    // The progress starts over from 0 with the time left as its target: two hours before the end
    // the target is 7200 seconds.
    _offerProgress.SetTarget((dates->End - MainTimeSystem::TimeNow()).TotalSeconds());
    _offerProgress.SetCurrent(0);
}

void ChainOffersSystem::InitGameLogic() {
    if (!_settings->Server)
        return;
    const DateTime now = MainTimeSystem::TimeNow();
    const auto& offers = _balance->MainGame().ChainOffers;
    const auto running = std::ranges::find_if(offers, [&](const ChainOfferConfig& offer) {
        const std::optional<OfferDates> dates = ReadDates(offer);
        // The start belongs to the offer and the end doesn't. If offers overlap, the first row in
        // the table wins.
        return dates && dates->Start <= now && dates->End > now;
    });
    if (running == offers.end())
        return;
    // Points into the balance table, as the steps' Config does below, so those rows must stay in
    // place while this system uses them.
    _currentOffer = &*running;
    _offerProgress.SetTarget((ReadDates(*running)->End - now).TotalSeconds());
    _isOfferActive = true;

    const auto& inAppRows = _balance->MainGame().InApps;
    for (const ChainOfferRewardsConfig& row : _balance->MainGame().ChainOfferRewards) {
        if (row.ID != running->ID)
            continue;
        ChainOfferData step{.Config = &row, .Rewards = row.Rewards};
        if (row.RewardType == ChainOfferType::InAppReward) {
            // A paid step shows the rewards of its pack rather than of its own row. An unknown
            // pack leaves the list empty.
            const auto pack = std::ranges::find(inAppRows, row.ParamInt, &InAppsConfig::Id);
            step.Rewards = pack != inAppRows.end() ? pack->Rewards : std::vector<Reward>{};
        }
        _data.push_back(std::move(step));
    }
    // Not awaited: the steps are in place at once, and their bought flags follow with the server's
    // answer.
    std::ignore = UpdateBoughtOffersCount();
}

Task<> ChainOffersSystem::UpdateBoughtOffersCount() {
    const RemoteParamRequestResult read = co_await _serverSystem->GetRemoteParamValue(RemoteParams::ChainOffers);
    if (read.Succeeded()) {
        SetCount(static_cast<int>(std::trunc(read.Value)));
        co_return;
    }
    // Changes are relative, so a change of 0 adds nothing; it is sent for its answer, which can
    // supply the count that the read didn't.
    const RemoteParamRequestResult created =
        co_await _serverSystem->ChangeRemoteParamValue(RemoteParams::ChainOffers, 0);
    SetCount(created.Succeeded() ? static_cast<int>(std::trunc(created.Value)) : 0);
}

Task<> ChainOffersSystem::ChangeBoughtOffersValue(int changeValue) {
    const RemoteParamRequestResult changed =
        co_await _serverSystem->ChangeRemoteParamValue(RemoteParams::ChainOffers, changeValue);
    // A failed change keeps the last known count instead of guessing a new one.
    if (changed.Succeeded())
        SetCount(static_cast<int>(std::trunc(changed.Value)));
    CheckAllBought();
}

// Keeps count and flags in step: a count of 2 marks steps 1 and 2 as bought, and IsOfferLocked
// then lets step 3 through. Listeners are told last, so they see both already updated.
void ChainOffersSystem::SetCount(int count) {
    _boughtOffers = count;
    for (ChainOfferData& step : _data)
        step.ChangeBoughtStatus(count >= step.Config->OfferID);
    OnStepsChanged();
}

void ChainOffersSystem::CheckAllBought() {
    // The button is null until StartSceneObjects has found it, and again after a reset, while
    // server answers can arrive at any time.
    if (_currentOffer && _offerMainButton && !HasStepLeft())
        _offerMainButton->Hide();
}

// Answers true whatever the record holds, because a false would stop LoadSystems before the
// systems that follow.
bool ChainOffersSystem::Load(bool /*clearData*/) {
    const std::optional<ChainOfferSaveData> saved = Saves::Read<ChainOfferSaveData>(SaveKey);
    if (!saved)
        return true;
    const bool sameOffer = _currentOffer && saved->ID == _currentOffer->ID;
    // The same id with other dates is a new run of the offer. A record that lacks a date is judged
    // by its id alone.
    const bool datedElsewhere =
        !saved->StartDate.empty() && !saved->EndDate.empty() && _currentOffer &&
        (saved->StartDate != _currentOffer->StartDate || saved->EndDate != _currentOffer->EndDate);
    if (sameOffer && !datedElsewhere) {
        // Lets TakeStep finish a step that was paid for in an earlier session without charging
        // again.
        _paidStep = saved->PaidStep;
        return true;
    }
    // From here GetData writes this record in place of the current offer's state, until ResetCount
    // drops it.
    _unresetRecord = saved;
    std::ignore = ResetCount();
    return true;
}

// Back to 0 on the server, after a read of what it holds. Until that has gone through, the save keeps the old record,
// so that a failed reset is tried again at the next start.
Task<> ChainOffersSystem::ResetCount() {
    co_await UpdateBoughtOffersCount();
    // The server takes a difference, not a value: a count of 3 is brought back by sending -3.
    const int count = _boughtOffers;
    if (count == 0) {
        _unresetRecord.reset();
        co_return;
    }
    const RemoteParamRequestResult changed =
        co_await _serverSystem->ChangeRemoteParamValue(RemoteParams::ChainOffers, -count);
    if (changed.Succeeded()) {
        SetCount(static_cast<int>(std::trunc(changed.Value)));
        _unresetRecord.reset();
    }
    CheckAllBought();
}

SaveData ChainOffersSystem::GetData() {
    // Must come before the other cases, or a save during the reset would overwrite the record that
    // tells the next start to try again.
    if (_unresetRecord)
        return Saves::Write(SaveKey, *_unresetRecord);
    if (!_currentOffer)
        return Saves::Write(SaveKey, ChainOfferSaveData{});
    return Saves::Write(SaveKey, ChainOfferSaveData{.ID = _currentOffer->ID,
                                                    .BoughtOffers = _boughtOffers,
                                                    .StartDate = _currentOffer->StartDate,
                                                    .EndDate = _currentOffer->EndDate,
                                                    .PaidStep = _paidStep});
}

void ChainOffersSystem::InitSceneObjects() {
    std::ignore = StartSceneObjects();
}

Task<> ChainOffersSystem::StartSceneObjects() {
    if (const MainWindow* hud = _windowsSystem->GetWindow<MainWindow>()) {
        _offerMainButton = hud->GetNode().FindBelow<ChainOfferMainButton>();
        if (_offerMainButton) {
            _offerMainButton->InitGameLogic();
            _offerMainButton->InitSceneObjects();
        }
    }
    if (_flags->Has(GameFlag::StoreOpened) && !_flags->Has(GameFlag::ChainOfferUnlocked))
        _flags->Set(GameFlag::ChainOfferUnlocked, FlagScope::Global);
    if (!_currentOffer)
        co_return;
    // Read again now that the button is known. UpdateBoughtOffersCount doesn't hide it by itself,
    // so the check has to follow the answer.
    co_await UpdateBoughtOffersCount();
    CheckAllBought();
}

void ChainOffersSystem::Tick(float deltaTime) {
    if (_isOfferActive)
        _offerProgress.Tick(deltaTime);
    // A payment that ended without the goods was cancelled or failed.
    if (_payingStep != 0 && !_inApps->IsPurchasingNow())
        EndStep();
}

void ChainOffersSystem::ResetGameLogic() {
    _offerProgress.ResetCallBacks();
    OnStepTaken.Clear();
    OnStepsChanged.Clear();
    // CheckAllBought tests this pointer, so an answer that arrives after the reset doesn't touch
    // the button.
    _offerMainButton = nullptr;
}

const ChainOfferData* ChainOffersSystem::FindStep(int offerId) const {
    const auto step =
        std::ranges::find_if(_data, [&](const ChainOfferData& data) { return data.Config->OfferID == offerId; });
    return step != _data.end() ? &*step : nullptr;
}

void ChainOffersSystem::TakeStep(int offerId) {
    const ChainOfferData* step = FindStep(offerId);
    // Refuses a second step while one is under way, an unknown or bought step, one whose turn
    // hasn't come, and any step after the offer's time has run out.
    if (_stepInProgress || !step || step->IsBought || IsOfferLocked(*step->Config) ||
        _offerProgress.IsProgressCompleted())
        return;
    // Set before any request goes out, so a second press during the wait is refused. Each path
    // below has to reach EndStep, or the chain stays blocked.
    _stepInProgress = true;
    OnStepsChanged();
    // This step's payment went through earlier and just the count is missing, so it skips the
    // purchase.
    if (_paidStep == offerId) {
        std::ignore = CountPaidStep(offerId);
        return;
    }
    switch (step->Config->RewardType) {
    case ChainOfferType::FreeReward: std::ignore = TakeFreeStep(*step); return;
    case ChainOfferType::InAppReward: BuyStep(*step); return;
    default: EndStep();
    }
}

// The goods come once the server has counted the step: on the change's answer, or on a read after a change whose
// answer was lost. A refused change leaves the step open, and nothing given.
Task<> ChainOffersSystem::TakeFreeStep(const ChainOfferData& step) {
    // Kept by value, so that the step can be looked up afresh after the wait, with the flag that
    // SetCount has given it.
    const int offerId = step.Config->OfferID;
    const RemoteParamRequestResult changed =
        co_await _serverSystem->ChangeRemoteParamValue(RemoteParams::ChainOffers, 1);
    if (changed.Succeeded())
        SetCount(static_cast<int>(std::trunc(changed.Value)));
    else if (!changed.WasRefused())
        co_await UpdateBoughtOffersCount();
    if (const ChainOfferData* counted = FindStep(offerId); counted && counted->IsBought) {
        _rewards->ClaimRewards(counted->Rewards, GetRewardPlace::ChainOffers, false);
        // Saved at once, since the server has already counted the step and won't offer the goods a
        // second time.
        _saves->Save();
        _saves->SaveToCloud();
        OnStepTaken(*counted);
    }
    CheckAllBought();
    EndStep();
}

void ChainOffersSystem::BuyStep(const ChainOfferData& step) {
    InApp* pack = GetStepInApp(*step.Config);
    // Purchases run one at a time, so a step can't start while another one is being paid for.
    if (!pack || _inApps->IsPurchasingNow()) {
        EndStep();
        return;
    }
    // Has to be set before the call, because OnStepPaid learns from it which step was paid, and
    // Tick watches it for a payment that ends without goods.
    _payingStep = step.Config->OfferID;
    _inApps->Purchase(*pack, InAppPlacement::ChainOffersWindow, {this, &ChainOffersSystem::OnStepPaid});
    if (!_inApps->IsPurchasingNow())
        EndStep();
}

// The purchase flow has granted the pack's goods; what is left is to count the step, which is remembered until the
// server has.
void ChainOffersSystem::OnStepPaid(InApp& /*bought*/) {
    // Cleared at once, so that Tick doesn't take the finished payment for a failed one and end the
    // step during the count. With 0 there is no step to count.
    const int offerId = std::exchange(_payingStep, 0);
    if (offerId == 0)
        return;
    // Noted before the request, so that any save made during the wait already carries it.
    _paidStep = offerId;
    std::ignore = CountPaidStep(offerId);
}

Task<> ChainOffersSystem::CountPaidStep(int offerId) {
    const RemoteParamRequestResult changed =
        co_await _serverSystem->ChangeRemoteParamValue(RemoteParams::ChainOffers, 1);
    if (changed.Succeeded())
        SetCount(static_cast<int>(std::trunc(changed.Value)));
    else if (!changed.WasRefused())
        co_await UpdateBoughtOffersCount();
    if (const ChainOfferData* counted = FindStep(offerId); counted && counted->IsBought) {
        // Forgotten once the step shows as bought. Otherwise it stays, and the next TakeStep for
        // it comes straight back to the count.
        _paidStep = 0;
        OnStepTaken(*counted);
    }
    // Saves in both cases: either the cleared mark or the one that is still owed must outlast the
    // session.
    _saves->Save();
    CheckAllBought();
    EndStep();
}

void ChainOffersSystem::EndStep() {
    _payingStep = 0;
    _stepInProgress = false;
    // Told after the flags are cleared, so that listeners find the chain free for the next step.
    OnStepsChanged();
}

} // namespace tillside
