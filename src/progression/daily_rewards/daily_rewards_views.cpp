/*
 * Draws the daily rewards: a button on the HUD, a window, and the cards of the days in it. The
 * views keep no state of the cycle themselves but ask DailyRewardsSystem for it when they draw. A
 * tap on the button opens the window, and a tap on a card claims its day through the system, which
 * then updates the button's badge.
 */
#include "progression/daily_rewards/daily_rewards_views.h"

#include "core/balance/rows/season_rows.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "progression/daily_rewards/daily_rewards_system.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

namespace tillside {

REGISTER_COMPONENT(DailyRewardButton);
REGISTER_COMPONENT(DailyRewardItem);
REGISTER_COMPONENT(DailyRewardsWindow);

namespace {

constexpr int TimeUnitsShown = 2;

} // namespace

DailyRewardButton::DailyRewardButton() = default;

void DailyRewardButton::Init() {
    _button->SetCallback({this, [this] { _windows->OpenWindow<DailyRewardsWindow>(); }});
    if (_system->IsUnlocked()) {
        Show();
    } else {
        GetNode().SetActive(false);
        // Covers an Unlock in the middle of a level; an unlock at the level's start comes before
        // this Init and takes the branch above.
        _system->OnOpened.Add(this, [this] {
            _system->OnOpened.RemoveAll(this);
            Show();
        });
    }
    // Added in both cases, so the time text is kept up to date while the button is hidden too.
    _system->OnTimeUpdate.Add(this, &DailyRewardButton::OnTimeUpdate);
}

void DailyRewardButton::Show() {
    GetNode().SetActive(true);
    OnUpdateBadge();
}

void DailyRewardButton::OnTimeUpdate(double seconds) {
    _time->SetText(PrettyPrint::ToTimeStr(seconds, {.MaxValuesCount = TimeUnitsShown}));
}

void DailyRewardButton::OnUpdateBadge() {
    _badge->SetActive(_system->IsHasRewards());
}

DailyRewardItem::DailyRewardItem() = default;

void DailyRewardItem::Init() {
    _button->SetCallback({this, &DailyRewardItem::OnPressedButton});
    // Hidden first, so that slots without a reward, and all slots of a day the settings lack, stay
    // out of sight.
    for (Node* slot : _rewardsItems)
        slot->SetActive(false);
    const DayConfig* day = _system->FindDay(_id);
    if (!day)
        return;
    // A card has room for so many rewards, and shows no more.
    const size_t shown = std::min(day->Rewards.size(), _rewardsItems.size());
    // With five rewards and three slots the card shows three, but a claim still grants all five.
    for (size_t index = 0; index < shown; ++index) {
        const DailyRewardConfig& reward = day->Rewards[index];
        Node& slot = *_rewardsItems[index];
        slot.SetActive(true);
        if (Node* icon = slot.FindNode("Picture"))
            icon->Get<Image>()->SetSprite(_resources->GetSprite(reward.Image));
        if (Node* amount = slot.FindNode("Amount"))
            amount->Get<Text>()->SetText(fmt::format("{}", reward.Count));
    }
}

void DailyRewardItem::UpdateLocalization() {
    _day->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("DAY"), _id));
}

void DailyRewardItem::Redraw() {
    const bool received = _system->IsReceived(_id);
    _mark->SetActive(received);
    _blackMask->SetActive(received);
    // A day that is not open yet can be pressed as well; ClaimRewards refuses it and nothing
    // changes.
    _button->SetInteractable(!received);
    // Completed stays set after a claim, so a received card keeps the current colours under its
    // mask.
    const bool open = _system->IsCompleted(_id);
    _back->SetColor(open ? _currentBack : _nextBack);
    _front->SetColor(open ? _currentFront : _nextFront);
}

void DailyRewardItem::OnPressedButton() {
    if (_system->ClaimRewards(_id))
        Redraw();
}

void DailyRewardsWindow::Init() {
    for (DailyRewardItem* item : _items)
        item->Init();
    BaseWindow::Init();
}

void DailyRewardsWindow::UpdateLocalization() {
    for (DailyRewardItem* item : _items)
        item->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

void DailyRewardsWindow::Open(const WindowParams& params) {
    // Days may have opened since the last showing, so the cards are brought up to date before the
    // window opens.
    RedrawDailyRewards();
    BaseWindow::Open(params);
}

void DailyRewardsWindow::RedrawDailyRewards() {
    for (DailyRewardItem* item : _items)
        item->Redraw();
}

} // namespace tillside
