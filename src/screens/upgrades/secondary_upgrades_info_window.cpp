#include "screens/upgrades/secondary_upgrades_info_window.h"

#include "core/balance/rows/upgrade_rows.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/upgrades/secondary_upgrades_system.h"
#include "screens/ports/detail_windows.h"
#include "screens/upgrades/secondary_upgrade_labels.h"
#include "screens/widgets/hard_payment.h"
#include "screens/widgets/pop.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/views/labels.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(SecondaryUpgradesInfoWindow);

namespace {

constexpr PopStyle PurchasePop{.Scale = 1.3f, .Seconds = 0.4f};

} // namespace

SecondaryUpgradesInfoWindow::SecondaryUpgradesInfoWindow() = default;

void SecondaryUpgradesInfoWindow::Init() {
    BaseWindow::Init();
    _actionButton->SetCallback({this, &SecondaryUpgradesInfoWindow::OnBuyPressed});
}

void SecondaryUpgradesInfoWindow::Open(const WindowParams& params) {
    const SecondaryUpgradeConfig* const* found = params.Find<SecondaryUpgradesInfoWindow>();
    const SecondaryUpgradeConfig* config = found ? *found : nullptr;
    if (!config) {
        ForceClose();
        return;
    }
    _config = config;
    BaseWindow::Open(params);
    Redraw();
}

void SecondaryUpgradesInfoWindow::Redraw() {
    _nameText->SetText(PrettyPrint::ToLocalized(_config->NameToken));
    _descriptionText->SetText(PrettyPrint::ToLocalized(_config->DescriptionToken));
    _icon->SetSprite(_resources->GetSprite(_config->SpriteName));

    const int level = _upgrades->GetLevel(_config->UpgradeType);
    const bool isMaxLevel = _upgrades->IsAtMaxLevel(*_config);
    _levelText->SetText(fmt::format("{0}: {1}{2}", PrettyPrint::ToLocalized("LEVEL"), _levelValueColor,
                                    PrettyPrint::ToCountString(level)));
    RedrawBonus(level);

    _actionText->SetText(PrettyPrint::ToLocalized(level < 1 ? "UNLOCK" : "UPGRADE"));
    _hardPrice = _upgrades->GetPriceToPay(*_config);
    _actionButton->SetText(Dimmed(isMaxLevel ? PrettyPrint::ToLocalized("MAX") : HardPriceLabel(_hardPrice)));
    RedrawAvailability();
}

void SecondaryUpgradesInfoWindow::RedrawBonus(int level) {
    std::optional<double> next;
    if (level < _config->MaxLevel)
        next = _upgrades->GetBonusValue(*_config, level + 1);
    _bonusText->SetText(
        DescribeSecondaryBonus(_config->UpgradeType, _upgrades->GetBonusValue(*_config), next, _bonusValueColor));
}

Task<> SecondaryUpgradesInfoWindow::RedrawAvailability() {
    const int redraw = ++_latestRedraw;
    _actionButton->SetInteractable(false);
    const bool canBuy = co_await _upgrades->CanBuy(*_config, _hardPrice);
    if (redraw == _latestRedraw)
        _actionButton->SetInteractable(canBuy);
}

// The window may have moved on to another upgrade by the time that the payment is through.
Task<> SecondaryUpgradesInfoWindow::Buy(const SecondaryUpgradeConfig* config) {
    if (!co_await _upgrades->Buy(*config, _hardPrice)) {
        ShowFailure(*_messages, HardPayment::Refused);
        co_return;
    }
    Redraw();
    Pop(_icon->GetNode(), PurchasePop);
}

} // namespace tillside
