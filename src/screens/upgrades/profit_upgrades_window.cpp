#include "screens/upgrades/profit_upgrades_window.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/state/game_param.h"
#include "economy/currency/currency_conversion_system.h"
#include "economy/currency/currency_system.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/canvas/scroll_view.h"
#include "engine/tween/tween.h"
#include "screens/ports/currency_offer.h"
#include "screens/upgrades/profit_upgrade_line_factory.h"
#include "screens/widgets/scroll_to.h"

namespace tillside {

REGISTER_COMPONENT(ProfitUpgradesWindow);

namespace {

constexpr int FirstLevelWithOffer = 2;
constexpr float ScrollHeadroom = 25;

} // namespace

ProfitUpgradesWindow::ProfitUpgradesWindow() = default;

void ProfitUpgradesWindow::Init() {
    BaseWindow::Init();
    GenerateUpgrades();
    _upgrades->OnUpgradeUsed.Add(this, &ProfitUpgradesWindow::UpdateUpgradesList);
    Closed.Add(this, [this](BaseWindow&) { _currencies->Soft()->UpdatedEvent.RemoveAll(this); });

    _currencyOffer = GetNode().FindBelow<ICurrencyOfferView>();
    if (_currencyOffer)
        _currencyOffer->Init();
}

void ProfitUpgradesWindow::Open(const WindowParams& params) {
    _currencies->Soft()->UpdatedEvent.Add(this, &ProfitUpgradesWindow::RedrawUpgrades);
    RedrawUpgrades();
    _list->SetNormalizedPosition({0, 1});
    BaseWindow::Open(params);
}

void ProfitUpgradesWindow::OnOpened() {
    BaseWindow::OnOpened();
    TryShowOffer();
}

void ProfitUpgradesWindow::Close() {
    if (_currencyOffer)
        _currencyOffer->Hide(true);
    BaseWindow::Close();
}

void ProfitUpgradesWindow::UpdateLocalization() {
    for (ProfitUpgradeLineView* line : _lines)
        line->UpdateLocalization();
    if (_currencyOffer)
        _currencyOffer->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

ProfitUpgradeLineView* ProfitUpgradesWindow::GetUpgradeLine(int id) const {
    for (ProfitUpgradeLineView* line : _lines) {
        if (line->GetConfig()->Id == id)
            return line;
    }
    return nullptr;
}

BaseButton* ProfitUpgradesWindow::GetTutorialButton(int id) {
    const ProfitUpgradeLineView* line = GetUpgradeLine(id);
    return line ? &line->GetButton() : nullptr;
}

void ProfitUpgradesWindow::ScrollToUpgrade(int id, Callback<> callback) {
    if (const ProfitUpgradeLineView* line = GetUpgradeLine(id))
        ScrollTo(*_list, line->GetNode(), ScrollHeadroom).OnComplete(std::move(callback));
}

void ProfitUpgradesWindow::GenerateUpgrades() {
    for (const ProfitUpgradesConfig* config : _upgrades->GetUpgrades()) {
        ProfitUpgradeLineView& line = _lineFactory->SpawnUpgradeLine(_list->GetContent(), *config);
        line.SetOnBuyCallback({this, &ProfitUpgradesWindow::OnBuyPressed});
        _lines.emplace_back(&line);
    }
}

void ProfitUpgradesWindow::RedrawUpgrades() {
    _allBought->SetActive(_lines.empty());
    for (ProfitUpgradeLineView* line : _lines)
        line->Redraw();
}

void ProfitUpgradesWindow::OnBuyPressed(ProfitUpgradeLineView& line) {
    // Only the soft currency is watched, so the button may lag behind another.
    if (!_upgrades->Buy(*line.GetConfig())) {
        line.Redraw();
        return;
    }
    RedrawUpgrades();
    // A hiring closes the window to present the newcomer.
    if (!IsClosing() && !IsClosed())
        TryShowOffer();
}

void ProfitUpgradesWindow::UpdateUpgradesList(const ProfitUpgradesConfig&) {
    std::erase_if(_lines, [this](ProfitUpgradeLineView* line) {
        const bool bought = _upgrades->IsUpgradeBought(line->GetConfig()->Id);
        if (bought)
            _lineFactory->RemoveUpgradeLine(line);
        return bought;
    });
}

void ProfitUpgradesWindow::TryShowOffer() {
    if (!_currencyOffer)
        return;
    if (_levels->GetLevelId() < FirstLevelWithOffer || _lines.empty()) {
        _currencyOffer->Hide(true);
        return;
    }
    InAppsConfig* offer = _currencyOffer->GetOffer();
    const float price = _lines.front()->GetConfig()->Price;
    if (!offer || _currencies->IsEnoughCurrency(GameParamType::Soft, price))
        return;

    const double missing = price - _currencies->GetCurrencyValue(GameParamType::Soft);
    const std::optional<int> hardPrice = PriceShortfall(missing, price);
    if (!hardPrice) {
        _currencyOffer->Hide(true);
        return;
    }
    offer->Price = *hardPrice;
    offer->Rewards = {{.Type = GameParamType::Soft, .Amount = static_cast<float>(missing)}};
    _currencyOffer->Redraw();
    _currencyOffer->Show();
}

// In hard currency. Nothing for a shortfall that is too small to be worth an offer, or too large.
std::optional<int> ProfitUpgradesWindow::PriceShortfall(double missing, float upgradePrice) const {
    const MainGameTables& balance = _balance->MainGame();
    if (missing < balance.ProfitsUpgradesOfferNeedSoftRate * upgradePrice)
        return std::nullopt;
    const int hardPrice = _conversion->SoftToHard(missing);
    if (hardPrice < balance.ProfitsUpgradesOfferMinPrice || hardPrice > balance.ProfitsUpgradesOfferMaxPrice)
        return std::nullopt;
    return hardPrice;
}

} // namespace tillside
