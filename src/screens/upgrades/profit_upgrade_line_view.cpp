#include "screens/upgrades/profit_upgrade_line_view.h"

#include "core/balance/rows/item_rows.h"
#include "core/balance/rows/upgrade_rows.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/ports/level_rooms.h"
#include "economy/upgrades/profit_upgrades_system.h"
#include "engine/base/strings.h"
#include "screens/cards/card_looks.h"
#include "ui/views/labels.h"

namespace tillside {

REGISTER_COMPONENT(ProfitUpgradeLineView);

ProfitUpgradeLineView::ProfitUpgradeLineView() = default;

void ProfitUpgradeLineView::Init(const ProfitUpgradesConfig& config) {
    _config = &config;
    GetNode().SetName("Upgrade" + std::to_string(config.Id));
    _image->SetSprite(_resources->GetSprite(config.IconStr));
    _image->SetEnabled(static_cast<bool>(_image->GetSprite()));
    // A portrait is cut off at the shoulders, so it stands on the tile's edge.
    const bool isPortrait = config.Type == UpgradesConfigType::HireWorker;
    Node& picture = _image->GetNode();
    picture.SetAnchoredPosition({0, isPortrait ? (picture.GetSize().Y - picture.GetParent()->GetSize().Y) / 2 : 0});
    _buyButton->SetText(PriceLabel(config.PriceIcon, config.Price));
    _buyButton->SetCallback({this, &ProfitUpgradeLineView::OnPressedBuy});
    UpdateLocalization();
}

void ProfitUpgradeLineView::Clear() {
    GetNode().SetName("FreeLine");
    _image->SetSprite({});
    _titleText->SetText("");
    _buyButton->SetCallback({});
    _config = nullptr;
    _onBuyPressed = {};
}

void ProfitUpgradeLineView::Redraw() {
    _buyButton->SetInteractable(_config && _upgrades->CanBuy(*_config));
}

void ProfitUpgradeLineView::OnPressedBuy() {
    // A copy, as the purchase clears this line.
    const auto onPressed = _onBuyPressed;
    onPressed(*this);
}

// A title's second line is its small print.
void ProfitUpgradeLineView::UpdateLocalization() {
    if (!_config)
        return;
    const std::string title = ReplaceAll(ReplaceAll(ComposeTitle(), "{", "<color=#" + _color + ">"), "}", "</color>");
    const size_t lineBreak = title.find('\n');
    _titleText->SetText(title.substr(0, lineBreak));
    _smallPrintText->SetActive(lineBreak != std::string::npos);
    if (lineBreak != std::string::npos)
        _smallPrintText->SetText(title.substr(lineBreak + 1));
}

std::string ProfitUpgradeLineView::ComposeTitle() const {
    const std::string title = PrettyPrint::ToLocalized(_config->Token);
    switch (_config->Type) {
    case UpgradesConfigType::AddCustomer: return ReplaceAll(title, "%", PrettyPrint::ToCountString(_config->Count));
    case UpgradesConfigType::HireWorker: return ReplaceAll(title, "%", CharacterName(_config->Param1));
    case UpgradesConfigType::ItemBoost:
        return ReplaceAll(ReplaceAll(title, "%1", PrettyPrint::ToCountString(_config->Param2)), "%2",
                          GetBoostedItemName());
    default: return title;
    }
}

std::string ProfitUpgradeLineView::GetBoostedItemName() const {
    if (_config->Param3 <= 0)
        return PrettyPrint::ToLocalized("PROFIT_ALL_ITEMS");
    const ItemConfig* item = _items->GetItemConfig(_config->Param3);
    return item ? PrettyPrint::ToLocalized(item->NameToken) : "";
}

} // namespace tillside
