/*
 * Fills a window with the contents and odds of one box, read from the level's tables. FindBox
 * turns the window's parameters into a table row; CanOpen uses it to refuse unknown boxes, and
 * Open uses it again to draw. The rows are written anew at each opening, so nothing from the box
 * shown before remains.
 */
#include "store/side_windows/store_box_info_window.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/box_rows.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "store/ports/store_windows.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(BoxChanceView);
REGISTER_COMPONENT(StoreBoxInfoWindow);

namespace {

// Joins a localised caption and an upper limit: a caption that reads "Cards" with a limit of 40
// gives "Cards: 40".
std::string UpTo(std::string_view token, int most) {
    return fmt::format("{0}: {1}", PrettyPrint::ToLocalized(token), most);
}

} // namespace

void BoxChanceView::Show(std::string_view caption, float percent) {
    _caption->SetText(caption);
    // The value is already in percent and isn't scaled: 12.5 is shown as "12.5%", so a table
    // holding 0.125 would show the wrong odds.
    _chance->SetText(fmt::format("{0}%", percent));
}

StoreBoxInfoWindow::StoreBoxInfoWindow() = default;

bool StoreBoxInfoWindow::CanOpen(const WindowParams& params) {
    return FindBox(params) && BaseWindow::CanOpen(params);
}

void StoreBoxInfoWindow::Open(const WindowParams& params) {
    if (const BoxConfig* box = FindBox(params)) {
        // The title's key is built from the id, so box 3 needs a text under "BOX3".
        _title->SetText(PrettyPrint::ToLocalized(fmt::format("BOX{0}", box->Id)));
        _tokens->SetText(UpTo("BOX_TOKENS_TO", box->CoinMax));
        _itemCards->SetText(UpTo("ITEM_CARDS_TO", box->ItemCardsMax));
        DrawEquipment(*box);
        DrawCharacterCards(*box);
    }
    BaseWindow::Open(params);
}

const BoxConfig* StoreBoxInfoWindow::FindBox(const WindowParams& params) const {
    const GameParamType* type = params.Find<StoreBoxInfoWindow>();
    // Null both for parameters of another kind and for a type that no row has.
    return type ? FindBy(_tables->Boxes, &BoxConfig::Type, *type) : nullptr;
}

void StoreBoxInfoWindow::DrawEquipment(const BoxConfig& box) {
    _itemCommonRow->Show(PrettyPrint::ToLocalized("COMMON_INVENTORY_ITEM_CHANCE"), box.CommonItemChance);
    _itemRareRow->Show(PrettyPrint::ToLocalized("RARE_INVENTORY_ITEM_CHANCE"), box.RareItemChance);
    _itemEpicRow->Show(PrettyPrint::ToLocalized("EPIC_INVENTORY_ITEM_CHANCE"), box.EpicItemChance);
    _itemLegendaryRow->Show(PrettyPrint::ToLocalized("LEGENDARY_INVENTORY_ITEM_CHANCE"), box.LegendaryItemChance);
    // Epic and legendary items are left out for boxes that can't hold them. Visibility is set both
    // ways, so a row hidden for one box returns for the next; the common and rare rows stay even
    // at zero.
    _itemEpicRow->SetActive(box.EpicItemChance > 0);
    _itemLegendaryRow->SetActive(box.LegendaryItemChance > 0);
}

void StoreBoxInfoWindow::DrawCharacterCards(const BoxConfig& box) {
    // Unlike the equipment rows, these captions also carry the most cards of that quality, and a
    // zero chance doesn't hide them.
    _characterCommonRow->Show(UpTo("COMMON_CHARACTER_CARD_CHANCE", box.CommonCardsMax), box.CommonCardsChance);
    _characterRareRow->Show(UpTo("RARE_CHARACTER_CARD_CHANCE", box.RareCardsMax), box.RareCardsChance);
    _characterEpicRow->Show(UpTo("EPIC_CHARACTER_CARD_CHANCE", box.EpicCardsMax), box.EpicCardsChance);
}

} // namespace tillside
