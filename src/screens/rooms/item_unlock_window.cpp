#include "screens/rooms/item_unlock_window.h"

#include "core/loading/level_system.h"
#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/state/item_data.h"
#include "core/text/pretty_print.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/items_factory.h"
#include "economy/ports/tutorial.h"
#include "ui/views/labels.h"

namespace tillside {

REGISTER_COMPONENT(ItemUnlockWindow);

namespace {

// Building this room of this location introduces the tips.
constexpr int CashTipsLevelId = 2;
constexpr int CashTipsItemId = 2;
constexpr int CashTipsTutorialId = 210;

} // namespace

ItemUnlockWindow::ItemUnlockWindow() = default;

void ItemUnlockWindow::Fill(ItemData& item) {
    const ItemConfig& config = item.GetConfig();
    _icon->SetSprite(_resources->GetSprite(config.SpriteName));
    _icon->SetEnabled(static_cast<bool>(_icon->GetSprite()));
    _nameText->SetText(PrettyPrint::ToLocalized(config.NameToken));
    GetActionButton().SetText(PriceLabel(config.SoftIconSprite, config.Price));
}

bool ItemUnlockWindow::CanBuy(const ItemData& item) const {
    return !item.IsBuilt() && _currencies->IsEnoughCurrency(GameParamType::Soft, item.GetConfig().Price);
}

void ItemUnlockWindow::Buy(ItemData& item) {
    item.Unlock();
    _items->Upgrade(item);
    _currencies->SpendCurrency(GameParamType::Soft, item.GetConfig().Price, SpendCurrencyPlace::ItemUnlockWindow);
    Close();
    TryStartCashTipsTutorial(item);
}

void ItemUnlockWindow::TryStartCashTipsTutorial(const ItemData& built) {
    if (!_flags->Has(GameFlag::CashTipsTutorialFinished) && _levels->GetLevelId() == CashTipsLevelId &&
        built.GetId() == CashTipsItemId)
        _tutorial->StartTutorial(CashTipsTutorialId, 0);
}

} // namespace tillside
