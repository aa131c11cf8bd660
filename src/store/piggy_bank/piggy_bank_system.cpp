/*
 * Fills, empties and pays out one bank of gems, set up from the first balance row. InitGameLogic
 * has to run first: it sets the config, count and timer together, and without a row all three stay
 * null. Game events then pass through OnTaskAction and Fills to Increase, which adds gems up to
 * the cap, while the timer's completion and a purchase both end in ResetBank. The count and the
 * timer are global, so ResetGameLogic only takes the listeners off.
 */
#include "store/piggy_bank/piggy_bank_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/bus/event_args.h"
#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress_factory.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "store/ports/task_stream.h"
#include "store/purchases/in_app_reward_system.h"
#include "ui/ports/badge_factory.h"

#include <fmt/format.h>

namespace tillside {

namespace {

constexpr int TimerId = 1;

void Report(std::string_view moment) {
    AppEventProvider::TriggerEvent(AppEventType::Analytics, GameEvents::PiggyBank, moment);
}

// A spending counts when it is of the currency that the row names by its number.
bool IsSpendingOf(const PiggyBankTaskConfig& row, const EventArgs& args) {
    // Text that is no number becomes -1 here, while an unreadable Param1 gives no match at all.
    const int spent = ParseNumber<int>(args.GetString(0)).value_or(-1);
    const std::optional<int> wanted = ParseNumber<int>(row.Param1);
    return wanted && *wanted == spent;
}

bool Fills(const PiggyBankTaskConfig& row, GameEvents kind, const EventArgs& args) {
    if (row.Type != kind)
        return false;
    switch (kind) {
    case GameEvents::SpendCurrency: return IsSpendingOf(row, args);
    case GameEvents::UpgradeCharacterCard:
    case GameEvents::BuyUpgrade:
    case GameEvents::UpgradeItemCard:
    case GameEvents::ItemStarReached: return true;
    default: return false;
    }
}

} // namespace

PiggyBankSystem::PiggyBankSystem() = default;

int PiggyBankSystem::CountHard() const {
    return _count ? ToInt(_count->GetValue()) : 0;
}

int PiggyBankSystem::MaxHard() const {
    return _config ? _config->MaxHardInBank : 0;
}

double PiggyBankSystem::LeftTime() const {
    return _timer ? _timer->GetLeftValue() : 0;
}

bool PiggyBankSystem::BankIsFull() const {
    // Without a bank the count and the cap both read 0, so the config test keeps an absent bank
    // from passing as full.
    return _config && CountHard() >= _config->MaxHardInBank;
}

const std::vector<PiggyBankTaskConfig>& PiggyBankSystem::GetFillingEvents() const {
    return _balance->MainGame().PiggyBankTasks;
}

void PiggyBankSystem::ResetBank() {
    if (!_config)
        return;
    // Quietly, so that a countdown of no length completes on the next tick rather than within this one.
    _timer->Reset(false);
    _count->SetValue(0);
    _badges->UpdateBadges(BadgeNotificationType::PiggyBank);
}

void PiggyBankSystem::FillIn() {
    if (_config)
        Increase(_config->MaxHardInBank);
}

Task<bool> PiggyBankSystem::PayOut(int amount) {
    // Empties before the wait for the server, so deeds done meanwhile count towards the next
    // filling. The count is already 0 by then, which is why the amount comes from the caller.
    ResetBank();
    Report("purchase_step_full");
    co_return co_await _rewards->GrantPaidHard(amount, GetRewardPlace::PiggyBank);
}

void PiggyBankSystem::InitGameLogic() {
    const std::vector<PiggyBankConfig>& rows = _balance->MainGame().PiggyBankConfig;
    if (rows.empty()) {
        LogError("Empty config PiggyBankConfig");
        return;
    }
    _config = &rows.front();
    _count = &_params->CreateParam(GameParamOwnerType::PiggyBank, GameParamType::Counter, 0, {.Global = true});
    _timer = &_progresses->CreateProgress(GameProgressOwnerType::PiggyBank, GameParamType::Timer, _config->TimeBank,
                                          {.Id = TimerId, .Updatable = true, .Global = true});
    // A countdown that ran out between levels found nobody to empty the bank, and would never run again.
    if (_timer->IsCompleted())
        ResetBank();
    _timer->CompletedEvent.Add(this, &PiggyBankSystem::ResetBank);
    _tasks->OnTasksAction.Add(this, &PiggyBankSystem::OnTaskAction);
}

void PiggyBankSystem::InitSceneObjects() {
    // The level named in the balance is included: with PiggyBankOpenedLevel at 5, level 5 itself
    // already unlocks.
    if (!_flags->Has(GameFlag::PiggyBankUnlocked) && _levels->GetLevelId() >= _balance->MainGame().PiggyBankOpenedLevel)
        _flags->Set(GameFlag::PiggyBankUnlocked, FlagScope::Global);
}

void PiggyBankSystem::ResetGameLogic() {
    _tasks->OnTasksAction.RemoveAll(this);
    if (_timer)
        _timer->CompletedEvent.RemoveAll(this);
}

void PiggyBankSystem::OnTaskAction(GameEvents kind, const EventArgs& args) {
    if (!_config || !_flags->Has(GameFlag::PiggyBankUnlocked))
        return;
    // One deed may match several rows, and each adds its points: rows worth 2 and 3 give 5, up to
    // the cap.
    for (const PiggyBankTaskConfig& row : GetFillingEvents()) {
        if (Fills(row, kind, args))
            Increase(row.Points);
    }
}

// Needs _config, which both callers test. With a cap of 100 and a count of 95, a value of 10
// reports "full", passes through 105 and ends at 100. At 100 already, another drop reports nothing
// and is cut back to 100.
void PiggyBankSystem::Increase(int value) {
    const int max = _config->MaxHardInBank;
    const int count = CountHard();
    if (count == 0)
        Report("start");
    if (count < max && count + value >= max)
        Report("full");
    _count->SetValue(count + value);
    if (CountHard() >= max) {
        _count->SetValue(max);
        _badges->UpdateBadges(BadgeNotificationType::PiggyBank);
    } else {
        Report(fmt::format("step_{0}", CountHard()));
    }
}

} // namespace tillside
