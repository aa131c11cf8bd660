/*
 * Runs one section of a store list: it gathers the cards below its node, passes the window's calls
 * on to them, and stays visible only while one of them has a live offer. Init has to come first,
 * since the other calls work on the list it fills. Redraw then decides visibility and, for a
 * visible group, starts following the currency amount and draws the header; Clear ends that
 * following. Subclasses change at most which cards count time and what the header shows.
 */
#include "store/window/store_window_group.h"

#include "core/state/game_param_factory.h"
#include "core/text/pretty_print.h"
#include "engine/base/date_time.h"
#include "engine/base/numbers.h"
#include "engine/scene/node.h"
#include "store/goods/base_store_item_ui.h"

#include <algorithm>
#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(StoreWindowGroup);
REGISTER_COMPONENT(BoxStoreWindowGroup);
REGISTER_COMPONENT(CharacterStoreWindowGroup);
REGISTER_COMPONENT(OfflineStoreWindowGroup);

StoreWindowGroup::StoreWindowGroup() = default;

void StoreWindowGroup::Init() {
    // Until the first Redraw this says only that the group is switched on; after that the cards
    // decide.
    _hasOffers = _region != 0;
    _items.clear();
    if (!_hasOffers)
        return;
    for (BaseStoreItemUI* card : GetNode().FindAllBelow<BaseStoreItemUI>()) {
        card->SetGroup(*this);
        _items.emplace_back(card);
    }
}

void StoreWindowGroup::OnWindowOpen() {
    std::ranges::for_each(_items, &BaseStoreItemUI::OnWindowOpen);
}

void StoreWindowGroup::OnWindowClose() {
    std::ranges::for_each(_items, &BaseStoreItemUI::OnWindowClose);
}

void StoreWindowGroup::UpdateLocalization() {
    if (!_hasOffers)
        return;
    DrawHeader();
    std::ranges::for_each(_items, &BaseStoreItemUI::UpdateLocalization);
}

void StoreWindowGroup::Redraw() {
    // Tests the region and not _hasOffers, so a group that an earlier Redraw hid can come back
    // once an offer is live again.
    if (_region == 0)
        return;
    std::ranges::for_each(_items, &BaseStoreItemUI::Redraw);
    // False for a group without cards, which is therefore hidden too.
    _hasOffers = std::ranges::any_of(_items, &BaseStoreItemUI::IsOfferActive);
    SetActive(_hasOffers);
    if (!_hasOffers) {
        SendDeActiveEvent();
        return;
    }
    WatchCurrency();
    DrawHeader();
}

void StoreWindowGroup::Tick(float deltaTime) {
    for (BaseStoreItemUI* card : _items) {
        // The in-app is checked first because IsTimed reads its config without a null check.
        if (card->GetInApp() && IsTimed(*card))
            card->Tick(deltaTime);
    }
}

void StoreWindowGroup::Clear() {
    std::ranges::for_each(_items, &BaseStoreItemUI::Clear);
    ForgetCurrency();
}

void StoreWindowGroup::ResetGameLogic() {
    std::ranges::for_each(_items, &BaseStoreItemUI::ResetGameLogic);
}

bool StoreWindowGroup::IsTimed(const BaseStoreItemUI& card) const {
    const InAppsConfig& row = card.GetInApp()->GetConfig();
    return row.Update && row.Reset;
}

void StoreWindowGroup::DrawHeader() {
    if (!_description || _tokenDescr.empty())
        return;
    // The second text needs both its own token and no available card; otherwise the first one
    // stays.
    const bool isInactive = !_tokenDescrInactive.empty() && std::ranges::none_of(_items, &BaseStoreItemUI::IsAvailable);
    _description->SetText(PrettyPrint::ToLocalized(isInactive ? _tokenDescrInactive : _tokenDescr));
}

void StoreWindowGroup::WatchCurrency() {
    // Redraw comes here repeatedly, so the old listener goes first, or one change would draw the
    // amount several times.
    ForgetCurrency();
    // Without a count label nothing is followed, which is why DrawCurrency can use both pointers
    // unchecked.
    _param = _count ? _params->GetParam(GameParamOwnerType::CurrencySystem, GetType()) : nullptr;
    if (!_param)
        return;
    _param->UpdatedEvent.Add(this, &StoreWindowGroup::DrawCurrency);
    DrawCurrency();
}

void StoreWindowGroup::ForgetCurrency() {
    if (GameParam* param = std::exchange(_param, nullptr))
        param->UpdatedEvent.RemoveAll(this);
}

void StoreWindowGroup::DrawCurrency() {
    _count->SetText(PrettyPrint::ToFormattedString(_param->GetValue()));
}

bool CharacterStoreWindowGroup::IsTimed(const BaseStoreItemUI& card) const {
    // Unlike the base rule this ignores Reset and stops once the offer is no longer live.
    return card.GetInApp()->GetConfig().Update && card.IsOfferActive();
}

void OfflineStoreWindowGroup::DrawHeader() {
    const double seconds = _params->GetParamValue(GameParamOwnerType::GameSystem, GameParamType::MaxOfflineTime);
    // A value of 7200 seconds gives 2 hours.
    const int hours = ToInt<int>(TimeSpan::FromSeconds(seconds).TotalHours());
    _maxOfflineTime->SetText(fmt::format("{0}: <color=#FC5400>{1}{2}</color>",
                                         PrettyPrint::ToLocalized("MAX_OFFLINE_TIME"),
                                         PrettyPrint::ToCountString(hours), PrettyPrint::ToLocalized("HH")));
    StoreWindowGroup::DrawHeader();
}

} // namespace tillside
