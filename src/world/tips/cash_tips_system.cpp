/*
 * Decides when a desk gets a tip, how large it is, and what a tap on it pays. InitSceneObjects has
 * to run first: it finds the balance rows, creates the parameters and subscribes to the desks. A
 * desk that becomes free then passes through the limits and a random draw to PlaceTip, which the
 * tutorial calls directly. The live views are the record of which desks have a tip.
 */
#include "world/tips/cash_tips_system.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/bus/app_event_provider.h"
#include "core/loading/level_system.h"
#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "core/tools/random.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/log.h"
#include "world/map/camera/level_view_config.h"
#include "world/map/points/service_point_view.h"
#include "world/tips/cash_tip_view.h"
#include "world/views/effects/effects.h"

#include <algorithm>
#include <cmath>

namespace tillside {

namespace {

// Shared by both upgrades. A missing parameter or row counts as a refusal, so upgrades are
// harmless on a level without tips.
bool TryRaise(GameParam* level, const SecondaryUpgradeConfig* config) {
    if (!level || !config)
        return false;
    // With a maximum of 5, level 4 can still rise to 5, and level 5 is refused.
    if (level->GetIntValue() >= config->MaxLevel) {
        LogInfo("Max level reached!");
        return false;
    }
    level->Change(1);
    return true;
}

} // namespace

CashTipsSystem::CashTipsSystem() = default;

void CashTipsSystem::InitSceneObjects() {
    const auto& rows = _balance->MainGame().SecondaryUpgrades;
    _chanceConfig = FindBy(rows, &SecondaryUpgradeConfig::UpgradeType, GameParamType::CashTips);
    if (!_chanceConfig) {
        LogError("Config not found!!!");
        // No desk is subscribed on this path, so no tip is ever drawn, and the getters answer 0
        // for the null parameters.
        return;
    }
    // This row may be missing: tips then appear at their default share, and the value level cannot
    // be raised.
    _amountConfig = FindBy(rows, &SecondaryUpgradeConfig::UpgradeType, GameParamType::CashTipsValue);

    const auto create = [this](GameParamType type, double value) {
        return &_params->CreateParam(GameParamOwnerType::CashTipsSystem, type, value, {.Global = true});
    };
    _chance = create(GameParamType::Chance, _chanceConfig->ParamValue1);
    _level = create(GameParamType::Level, 0);
    _amountLevel = create(GameParamType::AmountLevel, 0);

    _desks = _levelSystem->GetSceneRoot()->FindAllBelow<ServicePointView>();
    for (ServicePointView* desk : _desks) {
        desk->Init();
        desk->OnCustomerFree.Add(this, &CashTipsSystem::OnServicePointFree);
    }
}

double CashTipsSystem::GetChance() const {
    return _chance ? _chance->GetValue() : 0;
}

int CashTipsSystem::GetLevel() const {
    return _level ? _level->GetIntValue() : 0;
}

void CashTipsSystem::Upgrade() {
    // The level has risen already when the chance is worked out. With ParamValue1 0.1 and LevelUpK
    // 1.5, level 2 gives 0.1 * (1.5 * 2) = 0.3.
    if (TryRaise(_level, _chanceConfig))
        _chance->SetValue(_chanceConfig->ParamValue1 * (_chanceConfig->LevelUpK * static_cast<float>(GetLevel())));
}

double CashTipsSystem::GetDefaultValue() const {
    // A share of the income, not a sum of money. It comes from the row of the chance, not from
    // that of the amount.
    return _chanceConfig ? _chanceConfig->ParamValue2 : 0;
}

int CashTipsSystem::GetValueLevel() const {
    return _amountLevel ? _amountLevel->GetIntValue() : 0;
}

void CashTipsSystem::UpgradeValue() {
    TryRaise(_amountLevel, _amountConfig);
}

double CashTipsSystem::GetCurrentIncome() const {
    double income = 0;
    for (const ItemData* item : _items->GetItemsData()) {
        if (item->IsBuilt())
            income += _math->IncomeOf(*item);
    }
    return income;
}

CashTipView* CashTipsSystem::SpawnTutorialTip() {
    if (!_flags->Has(GameFlag::TutorialRunning) || _flags->Has(GameFlag::CashTipsTutorialFinished) || _desks.empty())
        return nullptr;
    std::vector<ServicePointView*> vacant = _desks;
    std::erase_if(vacant,
                  [this](ServicePointView* desk) { return HasTip(*desk) || !desk->GetCustomerPointView().IsFree(); });
    // With no vacant desk the first one is used regardless, so that the tutorial still gets its
    // tip. Value upgrades do not count here.
    CashTipView* tip = PlaceTip(vacant.empty() ? *_desks.front() : *Random::RandomValue(vacant), GetDefaultValue());
    if (tip)
        _tutorialTip = tip;
    return tip;
}

void CashTipsSystem::OnServicePointFree(ServicePointView& desk) {
    // Ordinary tips wait until the tutorial is over. The limit is strict: at a maximum of 3, a
    // third tip may appear beside two, but no fourth.
    if (_flags->Has(GameFlag::CashTipsTutorialFinished) && !HasTip(desk) &&
        std::ssize(_tips->GetLiveViews()) < _levelViewConfig->GetMaxCashTipsCount())
        TryCreateCashTip(desk);
}

void CashTipsSystem::TryCreateCashTip(ServicePointView& desk) {
    // With a chance of 0.3, a draw of 0.5 leaves nothing and a draw of 0.2 leaves a tip.
    if (GetChance() < Random::Value())
        return;
    // Each value level adds ParamValue1 to the share: 0.05 at level 3, on top of a default of 0.1,
    // makes 0.25.
    const double extraShare = _amountConfig ? _amountConfig->ParamValue1 * GetValueLevel() : 0;
    PlaceTip(desk, extraShare + GetDefaultValue());
}

CashTipView* CashTipsSystem::PlaceTip(ServicePointView& desk, double share) {
    const double income = GetCurrentIncome();
    // Checked before the minimum is applied, which would otherwise hand out money on a level that
    // earns nothing.
    if (income <= 0)
        return nullptr;
    // An income of 135 at a share of 0.25 is 33.75, paid as 33, or as the minimum if that is
    // higher.
    const double amount = std::max<double>(std::floor(income * share), _balance->MainGame().MinCashTipsAmount);
    CashTipView& view = _tips->Spawn(desk.GetCashTipAnchor(), {&desk, amount});
    view.OnTipClick.Add(this, &CashTipsSystem::OnTipClicked);
    return &view;
}

bool CashTipsSystem::HasTip(const ServicePointView& desk) const {
    return std::ranges::any_of(_tips->GetLiveViews(), [&](CashTipView* tip) { return tip->GetData().Desk == &desk; });
}

void CashTipsSystem::OnTipClicked(CashTipView& view) {
    // A copy, because the amount is still needed below, after the view has been removed and its
    // data may be gone.
    const CashTipData tip = view.GetData();
    _cashFx->Spawn(tip.Desk->GetCashTipAnchor());
    _currencies->AddCurrency(GameParamType::Soft, tip.TipCount, GetRewardPlace::CashTips);
    _tips->Remove(&view);

    AppEventProvider::TriggerEvent(AppEventType::Collections, GameEvents::CollectCashTip);
    AppEventProvider::TriggerEvent(AppEventType::Tasks, GameEvents::CollectCashTip, tip.TipCount);
    // Only the address is compared, so it does not matter that the view has been removed by now.
    if (&view == _tutorialTip) {
        _tutorialTip = nullptr;
        AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::TutorialCashTipCollected);
    }
    SoundEvents::Play(GameSoundType::CashTip);
}

} // namespace tillside
