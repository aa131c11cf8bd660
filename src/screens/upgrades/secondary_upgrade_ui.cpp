#include "screens/upgrades/secondary_upgrade_ui.h"

#include "core/balance/rows/upgrade_rows.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/upgrades/secondary_upgrades_system.h"
#include "engine/base/numbers.h"
#include "screens/upgrades/secondary_upgrade_labels.h"
#include "ui/views/localized_text.h"

namespace tillside {

REGISTER_COMPONENT(SecondaryUpgradeUi);

SecondaryUpgradeUi::SecondaryUpgradeUi() = default;

void SecondaryUpgradeUi::Init() {
    _button->SetCallback({this, [this] { OnUpgradeClick(*this); }});
}

void SecondaryUpgradeUi::SetData(const SecondaryUpgradeConfig& config, Sprite sprite) {
    _config = &config;
    _nameText->SetKey(config.NameToken);
    _image->SetSprite(std::move(sprite));
}

void SecondaryUpgradeUi::UpdateView() {
    if (!_config)
        return;
    const int level = GetLevel();
    SetActivity(level > 0);
    _levelContainer->SetActive(level > 0);
    _levelText->SetText(PrettyPrint::ToCountString(level));

    const bool isFree = _freeInTutorial && _flags->Has(GameFlag::TutorialRunning);
    const double price = isFree ? 0 : SecondaryUpgradesSystem::GetPrice(*_config, level);
    _button->SetText(HardPriceLabel(price));
    // Grey while the gems are short, as a coin price is; the tile still opens to say what it would bring.
    _button->SetColors(_currencies->IsEnoughCurrency(GameParamType::Hard, price));
}

int SecondaryUpgradeUi::GetLevel() const {
    // No purchase raises this one, so the system doesn't know it.
    if (_type == GameParamType::StartSoftBoost)
        return ToInt(_params->GetParamValue(GameParamOwnerType::StartSoftBoostUpgrade, GameParamType::Level));
    return _upgrades->GetLevel(_type);
}

void SecondaryUpgradeUi::SetActivity(bool isActive) {
    for (Image* graphic : _coloredGraphics)
        graphic->SetGrey(!isActive);
}

} // namespace tillside
