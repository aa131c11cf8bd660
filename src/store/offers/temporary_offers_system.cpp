/*
 * Turns the server's list of timed offers into countdowns and shows the running ones at level
 * start. Init reads the list into _offers, and InitOffersData makes a countdown for each entry
 * that runs at that moment; the two are joined by offer id, so an offer may have no countdown.
 * Tick moves the countdowns on, a purchase only marks the entry in _offers, and IsOfferActive
 * weighs both. InitSceneObjects and ResetGameLogic bracket a level: the second drops the level's
 * listeners but keeps offers and countdowns.
 */
#include "store/offers/temporary_offers_system.h"

#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "core/tools/random.h"
#include "engine/base/log.h"
#include "online/rest/server_api.h"
#include "online/time/main_time_system.h"
#include "screens/hud/main_window.h"
#include "store/offers/pack_buttons.h"
#include "store/ports/store_windows.h"
#include "ui/windows/windows_system.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tillside {
namespace {

constexpr std::string_view SaveKey = "TEMPORARY_OFFERS";
constexpr std::string_view DatePattern = "yyyy-MM-ddTHH:mm:ssZ";

struct OfferWindow {
    DateTime Start;
    DateTime End;
};

// Gives dates only when both texts match the pattern; callers skip an offer without them, so one
// malformed date leaves that offer with no countdown.
std::optional<OfferWindow> ReadDates(const TemporaryOfferData& offer) {
    const std::optional<DateTime> start = DateTime::ParseExact(offer.started_at, DatePattern);
    const std::optional<DateTime> end = DateTime::ParseExact(offer.ended_at, DatePattern);
    if (!start || !end)
        return std::nullopt;
    return OfferWindow{*start, *end};
}

// Compares the date texts as they came, without parsing. An offer with id 7 that is sent again
// with a later ended_at is a different run, so its earlier purchase doesn't carry over.
bool SameDates(const TemporaryOfferData& one, const TemporaryOfferData& other) {
    return one.id == other.id && one.started_at == other.started_at && one.ended_at == other.ended_at;
}

} // namespace

Task<> TemporaryOffersSystem::Init() {
    const ServerRequestResultData answer = co_await _server->RequestTemporaryOffers();
    if (answer.ResultType != ServerRequestResult::Success || answer.Result.empty() || !ReadList(answer.Result)) {
        LogWarning("Temporary offers request failed with ERROR [{}]", answer.Result);
        co_return;
    }
    InitOffersData();
}

// An answer that isn't an object with the array "data" is no list, and leaves the one that there was.
bool TemporaryOffersSystem::ReadList(const std::string& answer) {
    std::vector<TemporaryOfferData> received;
    try {
        const nlohmann::ordered_json reply = nlohmann::ordered_json::parse(answer);
        // The order matters: reply is const, and operator[] on a const JSON object needs the key
        // to exist.
        if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array())
            return false;
        received = FromJson<std::vector<TemporaryOfferData>>(reply["data"].dump());
    } catch (const std::exception&) {
        return false;
    }

    // Built beside _offers rather than in it, because FindOffer below must still search the
    // previous list. Of entries with the same id the first wins: ids 5, 7, 5 give 5, 7.
    std::vector<TemporaryOfferData> offers;
    for (TemporaryOfferData& offer : received) {
        if (std::ranges::any_of(offers, [&](const auto& kept) { return kept.id == offer.id; }))
            continue;
        // An offer bought earlier in this run, and sent again for the same dates, stays bought.
        const TemporaryOfferData* before = FindOffer(offer.id);
        offer.IsBought = before && before->IsBought && SameDates(*before, offer);
        offers.push_back(std::move(offer));
    }
    _offers = std::move(offers);
    _listCame = true;
    return true;
}

// Must follow each replacement of the list. It destroys the old countdowns, so pointers from
// GetProgressForOffer don't outlive it.
void TemporaryOffersSystem::InitOffersData() {
    _countdowns.clear();
    const DateTime now = MainTimeSystem::TimeNow();
    for (const TemporaryOfferData& offer : _offers) {
        const std::optional<OfferWindow> dates = ReadDates(offer);
        // The start is included and the end is not. For an offer from 10:00 to 12:00, a list read
        // at 11:30 gives a countdown of 1800 seconds, and one read at 12:00 gives none. An offer
        // with a later start gets no countdown until this runs again.
        if (!dates || dates->Start > now || dates->End <= now)
            continue;
        _countdowns.emplace_back(offer.id, (dates->End - now).TotalSeconds());
    }
}

// An offer whose end has passed meanwhile has ended: its countdown completes at once.
void TemporaryOffersSystem::RecalculateProgressTime() {
    const DateTime now = MainTimeSystem::TimeNow();
    for (Countdown& countdown : _countdowns) {
        const TemporaryOfferData* offer = FindOffer(countdown.Id);
        const std::optional<OfferWindow> dates = offer ? ReadDates(*offer) : std::nullopt;
        if (!dates)
            continue;
        // The target becomes the time left and the current value starts over, so time already
        // ticked isn't subtracted twice. With 600 seconds left, a countdown at 300 of 1000 becomes
        // 0 of 600.
        countdown.Progress.SetTarget((dates->End - now).TotalSeconds());
        countdown.Progress.SetCurrent(0);
    }
}

DoubleProgressData* TemporaryOffersSystem::GetProgressForOffer(int inAppId) {
    const auto countdown = std::ranges::find(_countdowns, inAppId, &Countdown::Id);
    return countdown != _countdowns.end() ? &countdown->Progress : nullptr;
}

// A bought offer keeps its countdown and a run-out countdown stays in the list, so both states are
// checked besides the two lookups.
bool TemporaryOffersSystem::IsOfferActive(int inAppId) const {
    const TemporaryOfferData* offer = FindOffer(inAppId);
    const Countdown* countdown = FindCountdown(inAppId);
    return offer && countdown && !offer->IsBought && !countdown->Progress.IsProgressCompleted();
}

void TemporaryOffersSystem::OnInAppPurchased(int inAppId, bool success) {
    const auto offer = std::ranges::find(_offers, inAppId, &TemporaryOfferData::id);
    if (success && offer != _offers.end())
        offer->IsBought = true;
}

void TemporaryOffersSystem::Tick(float deltaTime) {
    // By index, since a listener of a countdown may ask for another.
    for (std::size_t index = 0; index < _countdowns.size(); ++index)
        _countdowns[index].Progress.Tick(deltaTime);
}

void TemporaryOffersSystem::InitSceneObjects() {
    _buttons.clear();
    if (const MainWindow* hud = _windows->GetWindow<MainWindow>()) {
        for (TemporaryOfferButtonUiView* button : hud->GetNode().FindAllBelow<TemporaryOfferButtonUiView>()) {
            button->Hide();
            _buttons.emplace_back(button);
        }
    }
    if (_waitingForTutorial || MayShowOffers()) {
        ShowOffers();
        return;
    }
    _flags->OnFlagRemove.Add(this, &TemporaryOffersSystem::OnFlagRemove);
    _waitingForTutorial = true;
}

void TemporaryOffersSystem::ResetGameLogic() {
    _flags->OnFlagRemove.Remove(this, &TemporaryOffersSystem::OnFlagRemove);
    _waitingForTutorial = false;
    _buttons.clear();
    for (Countdown& countdown : _countdowns)
        countdown.Progress.ResetCallBacks();
    OnOtherOffersCall.Clear();
}

bool TemporaryOffersSystem::Load(bool clearData) {
    const std::optional<std::vector<TemporaryOfferData>> saved =
        clearData ? std::nullopt : Saves::Read<std::vector<TemporaryOfferData>>(SaveKey);
    if (!saved || saved->empty())
        return true;
    if (!_listCame) {
        _savedBought = *saved;
        return true;
    }
    for (TemporaryOfferData& offer : _offers) {
        // Matches id and dates together; an offer without a saved match keeps the flag it has.
        const auto same = std::ranges::find_if(*saved, [&](const auto& entry) { return SameDates(entry, offer); });
        if (same != saved->end())
            offer.IsBought = same->IsBought;
    }
    return true;
}

SaveData TemporaryOffersSystem::GetData() {
    if (!_listCame)
        return Saves::Write(SaveKey, _savedBought);
    // Whole entries are saved, not ids alone, because Load needs the dates for its match. Offers
    // outside the current list are not written.
    std::vector<TemporaryOfferData> bought;
    std::ranges::copy_if(_offers, std::back_inserter(bought), &TemporaryOfferData::IsBought);
    return Saves::Write(SaveKey, bought);
}

const TemporaryOfferData* TemporaryOffersSystem::FindOffer(int inAppId) const {
    const auto offer = std::ranges::find(_offers, inAppId, &TemporaryOfferData::id);
    return offer != _offers.end() ? &*offer : nullptr;
}

const TemporaryOffersSystem::Countdown* TemporaryOffersSystem::FindCountdown(int inAppId) const {
    const auto countdown = std::ranges::find(_countdowns, inAppId, &Countdown::Id);
    return countdown != _countdowns.end() ? &*countdown : nullptr;
}

bool TemporaryOffersSystem::MayShowOffers() const {
    return _flags->Has(GameFlag::TutorialFinished) && _flags->Has(GameFlag::StoreOpened);
}

// Stays subscribed until TutorialRunning is removed while both flags of MayShowOffers are set;
// other removals pass by. It then unsubscribes before showing, so the offers come once per wait.
void TemporaryOffersSystem::OnFlagRemove(GameFlag flag) {
    if (flag != GameFlag::TutorialRunning || !MayShowOffers())
        return;
    _flags->OnFlagRemove.Remove(this, &TemporaryOffersSystem::OnFlagRemove);
    ShowOffers();
}

void TemporaryOffersSystem::ShowOffers() {
    ShowOfferButtons();
    OpenActiveOffersWindow();
}

// Each running offer takes the first button without one; a button that refuses its offer is free for the next.
void TemporaryOffersSystem::ShowOfferButtons() {
    for (const Countdown& countdown : _countdowns) {
        const auto free =
            std::ranges::find_if(_buttons, [](const auto& button) { return button && !button->HasOffer(); });
        // With three countdowns and two buttons that accept, the third offer gets no button.
        if (free == _buttons.end())
            return;
        (*free)->Init(countdown.Id);
    }
}

void TemporaryOffersSystem::OpenActiveOffersWindow() {
    if (!MayShowOffers() || _flags->Has(GameFlag::TutorialRunning))
        return;
    if (_countdowns.empty()) {
        OnOtherOffersCall();
        return;
    }
    // A bought or run-out pick shows nothing, and the window says no to it.
    const int picked = Random::RandomItem(_countdowns)->Id;
    if (_windows->GetBaseWindow<TemporaryOfferWindow>())
        _windows->OpenWindow<TemporaryOfferWindow>({picked});
}

} // namespace tillside
