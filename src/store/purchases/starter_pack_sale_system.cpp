/*
 * Runs a timed price cut on the starter pack whose state survives restarts in global flags and two
 * saved dates. SetTime lays out a fresh period and Load replaces it with the saved one, so Load
 * has to come after InitGameLogic and before InitSceneObjects. From there InitOffer begins or
 * resumes the sale, either at once or when the trigger flag is set. The timer's completion leads
 * to EndSale, and buying the pack sets the flag that makes later calls of InitOffer do nothing.
 */
#include "store/purchases/starter_pack_sale_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "core/tools/find.h"
#include "engine/platform/clock.h"
#include "online/time/main_time_system.h"
#include "store/offers/pack_windows.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

namespace {

// In Unix seconds.
struct StarterSaleSaveData {
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    RECORD(StartDate, EndDate)
};

} // namespace

StarterPackSaleSystem::StarterPackSaleSystem(StarterSaleRules rules) : _rules(rules) {}

bool StarterPackSaleSystem::IsSaleActive() const {
    return _flags->Has(GameFlag::StarterPackSaleActivated);
}

void StarterPackSaleSystem::RecalculateTimer() {
    // Progress is worked out anew from the start date, so time spent outside the game counts too:
    // 600 seconds after _start the timer stands at 600.
    if (_saleTimer)
        _saleTimer->SetCurrent((_deviceClock->UtcNow() - _start).TotalSeconds());
}

void StarterPackSaleSystem::InitSceneObjects() {
    // From the start, as the pack can be bought at its full price before there is a sale.
    _inApps->OnPurchased.Add(this, &StarterPackSaleSystem::OnPurchased);
    if (_flags->Has(_rules.StartsAtSetUp))
        InitOffer();
    else
        _flags->OnFlagSet.Add(this, &StarterPackSaleSystem::OnFlagSet);
}

void StarterPackSaleSystem::Tick(float deltaTime) {
    if (_saleTimer)
        _saleTimer->Tick(deltaTime);
}

bool StarterPackSaleSystem::Load(bool clearData) {
    // With nothing saved, or when the data is to be cleared, the dates that SetTime laid out stay
    // in force.
    if (const auto saved = clearData ? std::nullopt : Saves::Read<StarterSaleSaveData>(_keys->StarterSale)) {
        _start = DateTime::FromUnixSeconds(saved->StartDate);
        _end = DateTime::FromUnixSeconds(saved->EndDate);
    }
    return true;
}

SaveData StarterPackSaleSystem::GetData() {
    return Saves::Write(_keys->StarterSale, StarterSaleSaveData{_start.ToUnixSeconds(), _end.ToUnixSeconds()});
}

void StarterPackSaleSystem::SetTime() {
    const MainGameTables& balance = _balance->MainGame();
    const InAppsConfig* row = FindBy(balance.InApps, &InAppsConfig::Id, _rules.SaleId);
    _start = MainTimeSystem::TimeNow();
    // A row that is found decides the length even if its Timer is zero; the general store duration
    // stands in only for a missing row. A Timer of 3600 ends the sale one hour after _start.
    _end = _start + TimeSpan::FromSeconds(row ? row->Timer : balance.StoreSaleOfferTimer);
}

void StarterPackSaleSystem::OnFlagSet(GameFlag flag) {
    if (flag != _rules.Trigger)
        return;
    // The trigger counts once. If the handler stayed, setting the flag again would move the dates
    // of a running sale.
    _flags->OnFlagSet.Remove(this, &StarterPackSaleSystem::OnFlagSet);
    SetTime();
    InitOffer();
}

void StarterPackSaleSystem::InitOffer() {
    if (_flags->Has(GameFlag::StarterPackBought))
        return;
    // EndSale takes back StarterPackSaleActivated but not StarterPackSaleStarted. So the first run
    // starts the sale and counts down, a restart during the sale only counts down, and after its
    // end neither step runs.
    if (!_flags->Has(GameFlag::StarterPackSaleStarted))
        StartSale();
    if (IsSaleActive())
        StartCountdown();
}

void StarterPackSaleSystem::StartSale() {
    _flags->Set(GameFlag::StarterPackSaleStarted, FlagScope::Global);
    _flags->Set(GameFlag::StarterPackSaleActivated, FlagScope::Global);
    if (InApp* pack = _inApps->GetInAppById(_rules.SaleId))
        pack->Play();
}

void StarterPackSaleSystem::StartCountdown() {
    _saleTimer.emplace((_end - _start).TotalSeconds());
    // Before catching up, or a sale that ended while the game was closed would stay on.
    _saleTimer->OnProgressCompleted.Add(this, &StarterPackSaleSystem::EndSale);
    RecalculateTimer();
    if (_rules.OpensWindow)
        OpenWindow();
    // Catching up may have completed the timer already, and EndSale has then announced false.
    // Announcing true after that would show a sale that is over.
    if (!_saleTimer->IsProgressCompleted())
        OnSaleStatusChanged(true);
}

// The window may still refuse, as it does for a pack that has run out.
void StarterPackSaleSystem::OpenWindow() {
    const std::vector<StarterPackWindow*> windows = _windows->GetWindows<StarterPackWindow>();
    if (const auto window = std::ranges::find(windows, _rules.SaleId, &StarterPackWindow::GetId);
        window != windows.end())
        _windows->OpenWindow(**window);
}

void StarterPackSaleSystem::EndSale() {
    // The timer itself is kept: this handler runs inside the timer's own event, and resetting the
    // optional here would destroy it in the middle of the call.
    _saleTimer->OnProgressCompleted.Remove(this, &StarterPackSaleSystem::EndSale);
    _flags->Remove(GameFlag::StarterPackSaleActivated, FlagScope::Global);
    OnSaleStatusChanged(false);
}

void StarterPackSaleSystem::OnPurchased(int id, bool success) {
    // An empty DefaultId equals no int, so without a full-price pack only SaleId counts.
    if (success && (id == _rules.SaleId || id == _rules.DefaultId))
        _flags->Set(GameFlag::StarterPackBought, FlagScope::Global);
}

} // namespace tillside
