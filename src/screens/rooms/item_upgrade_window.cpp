/*
 * Shows a room's level, income, cycle time and stars, and sells upgrades while staying open. Fill
 * loads _starRows first, because the milestones and the progress bar are drawn from them. After a
 * purchase UpdateDataView redraws the figures, while the stars, their next reward and the income
 * bonus wait for OnStarReached. The level decides which stars are lit, but the number earned comes
 * from the stars system.
 */
#include "screens/rooms/item_upgrade_window.h"

#include "core/bus/app_event_provider.h"
#include "core/resources/game_resources.h"
#include "core/state/item_data.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "core/vocabulary/reward.h"
#include "economy/formulas/math.h"
#include "engine/canvas/slider.h"
#include "screens/rooms/room_labels.h"
#include "screens/widgets/pop.h"
#include "ui/views/labels.h"
#include "world/items/item_caps.h"
#include "world/items/item_purchase_system.h"
#include "world/items/item_stars_system.h"
#include "world/items/items_bubble_system.h"
#include "world/items/product_order_system.h"
#include "world/views/bubbles/resource_bubbles.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(ItemUpgradeWindow);

namespace {

constexpr int StarRewardScatter = 20;
constexpr PopStyle LevelPop{.Scale = 1.15f, .Seconds = 0.2f};
constexpr PopStyle StarPop{.Scale = 2.2f, .Seconds = 0.5f};

} // namespace

ItemUpgradeWindow::ItemUpgradeWindow() = default;

void ItemUpgradeWindow::Init() {
    ItemPopup::Init();
    // Subscribed once and kept while the window is closed, so OnStarReached has to sort out which
    // reports concern it.
    _stars->OnStarReached.Add(this, &ItemUpgradeWindow::OnStarReached);
}

void ItemUpgradeWindow::UpdateLocalization() {
    // Most texts here belong to a room, so there is nothing to translate until one is shown.
    if (_currentItem)
        Fill(*_currentItem);
    ItemPopup::UpdateLocalization();
}

void ItemUpgradeWindow::Tick(float deltaTime) {
    ItemPopup::Tick(deltaTime);
    GetActionButton().Tick(deltaTime);
}

void ItemUpgradeWindow::Fill(ItemData& item) {
    _starRows = _caps->GetStarsData(item.GetId());
    _nameText->SetText(PrettyPrint::ToLocalized(item.GetConfig().NameToken));
    RedrawMilestones(item);
    UpdateDataView(item);
}

bool ItemUpgradeWindow::CanBuy(const ItemData& item) const {
    return _purchases->CanUpgrade(item);
}

void ItemUpgradeWindow::Buy(ItemData& item) {
    if (!_purchases->Upgrade(item))
        return;
    UpdateDataView(item);
    Pop(_levelText->GetNode(), LevelPop);

    // A target of 0 means that none is set. It is cleared before the event goes out, so the event
    // fires once and a target set by a listener isn't wiped.
    if (_targetItemLevel > 0 && item.GetLevel() >= _targetItemLevel) {
        _targetItemLevel = 0;
        AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::TargetItemLevelReached);
    }
}

void ItemUpgradeWindow::OnStarReached(ItemData& item, const Reward& reward) {
    // Stars of other rooms are reported too. With the window closed _currentItem is empty, and no
    // room matches.
    if (&item != _currentItem.Get())
        return;
    _resourceBubbles->SpawnResourceBubble(
        reward.Type, reward.Amount,
        {.Position = _starRewardIcon->GetNode().GetPosition().XY(), .RandomOffset = StarRewardScatter});
    RedrawMilestones(item);
    // The third star pops the icon at index 2. A count of 0 turns into a huge unsigned number, so
    // it fails the range check just as a star beyond the last icon does.
    if (const size_t newest = CountStars(item) - 1; newest < _starIcons.size())
        Pop(_starIcons[newest]->GetNode(), StarPop);
}

void ItemUpgradeWindow::UpdateDataView(ItemData& item) {
    const std::string& softIcon = item.GetConfig().SoftIconSprite;
    _levelText->SetText(
        fmt::format("{0}: {1}", PrettyPrint::ToLocalized("LEVEL"), PrettyPrint::ToCountString(item.GetLevel())));
    _incomeText->SetText(IncomeLabel(softIcon, _math->IncomeOf(item)));
    _cycleTimeText->SetText(CycleTimeLabel(_orders->GetItemTime(item.GetId())));
    _progress->SetValue(GetProgressBarValue(item));

    // At the cap there is no next price, so the button says so instead.
    if (_caps->ItemIsCapLevel(item)) {
        GetActionButton().SetText(Dimmed(PrettyPrint::ToLocalized("MAX")));
        _itemBubbles->OnItemUpdate(item);
    } else {
        GetActionButton().SetText(PriceLabel(softIcon, _math->UpgradePriceOf(item), "0.#"));
    }
    // The price has just changed or the cap been reached, so an answer given when the currency
    // changed may no longer hold.
    RedrawAvailability();
}

// The way from the last star to the next.
float ItemUpgradeWindow::GetProgressBarValue(const ItemData& item) const {
    const size_t reached = CountStars(item);
    // With every star earned, or no star rows at all, the bar is full; this also guards the index
    // below.
    if (reached >= _starRows.size())
        return 1;
    // With stars at levels 10 and 25 and the first one earned, level 16 gives (16 - 10) / (25 -
    // 10) = 0.4.
    const int from = reached == 0 ? 0 : _starRows[reached - 1]->Levels;
    const int to = _starRows[reached]->Levels;
    // Level 1 shows an empty bar although the first stretch counts from 0: with a star at 10,
    // level 2 jumps to 0.2. Rows that don't rise would otherwise divide by zero or go negative.
    if (item.GetLevel() == 1 || to <= from)
        return 0;
    return static_cast<float>(item.GetLevel() - from) / static_cast<float>(to - from);
}

int ItemUpgradeWindow::CountStars(const ItemData& item) const {
    const ItemStarsData* stars = _stars->GetItemStarsData(item.GetId());
    // A room without a star record has earned none.
    return stars ? stars->StarsCount : 0;
}

void ItemUpgradeWindow::RedrawMilestones(const ItemData& item) {
    UpdateStars(item);
    RedrawMileStoneReward(item);
    RedrawIncomeBonus(item);
}

void ItemUpgradeWindow::UpdateStars(const ItemData& item) {
    for (size_t index = 0; index < _starIcons.size(); ++index) {
        Image& icon = *_starIcons[index];
        // Icons without a star row are hidden, so a room with three rows shows three stars.
        icon.SetActive(index < _starRows.size());
        if (index < _starRows.size())
            icon.SetColor(item.GetLevel() >= _starRows[index]->Levels ? _activeStarColor : _inactiveStarColor);
    }
    // Seven stars on five icons read as +2. The cast keeps the sum signed, so fewer stars than
    // icons give a negative number and hide the text.
    const int beyondIcons = CountStars(item) - static_cast<int>(_starIcons.size());
    _starsOverCountText->SetText(beyondIcons > 0 ? "+" + PrettyPrint::ToCountString(beyondIcons) : "");
    _starsOverCountText->SetActive(beyondIcons > 0);
}

void ItemUpgradeWindow::RedrawMileStoneReward(const ItemData& item) {
    _starRewardIcon->SetActive(!_caps->ItemIsCapLevel(item));

    // Finds the lowest star level above the room's, whatever the order of the rows: at level 25,
    // rows for 10, 25 and 50 give 50. Of two rows with the same level the later one wins.
    const ItemStarsConfig* next = nullptr;
    for (const ItemStarsConfig* row : _starRows) {
        if (row->Levels > item.GetLevel() && (!next || row->Levels <= next->Levels))
            next = row;
    }
    if (!next)
        return;
    if (const auto* setup = FindBy(_bubbleConfigs->GetConfigs(), &ResourceBubbleSetup::ParamType, next->RewardParam))
        _starRewardIcon->SetSprite(_resources->GetSprite(setup->Icon));
}

void ItemUpgradeWindow::RedrawIncomeBonus(const ItemData& item) {
    const ItemConfig& config = item.GetConfig();
    const double factor =
        _math->GetValue(GameParamType::ItemStarsBoostValue, item.GetLevel(), config.Value, item.GetId());
    // It is 0 until the first star is earned.
    _incomeBonusText->SetActive(factor > 0);
    _incomeBonusText->SetText(SpriteTag(config.SoftIconSprite) + PrettyPrint::ToMultiplierString(factor));
}

} // namespace tillside
