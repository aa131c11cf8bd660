/*
 * Draws the cells of the battle-pass window: a rank with its free and golden rewards, and a task
 * with its progress. Cells keep no claim state of their own; Redraw asks the season or the task
 * each time, so whoever changes those must have the cells redrawn. A tap on a reward goes through
 * ClaimReward, which grants, records, redraws and then lets the icons fly. Task rows handle a
 * claim themselves and then report it, while a press on play is only passed on through an event.
 */
#include "progression/battle_pass/battle_pass_views.h"

#include "core/balance/rows/season_rows.h"
#include "core/resources/game_resources.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "economy/ports/resource_flights.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/tasks/game_task.h"
#include "store/purchases/in_app_reward_system.h"
#include "ui/buttons/base_button.h"

#include <fmt/format.h>

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(BattlePassProgressRewardItemElement);
REGISTER_COMPONENT(BattlePassProgressRewardItem);
REGISTER_COMPONENT(BattlePassTaskItem);

namespace {

constexpr int RewardScatter = 20;
// A card does not fly to the HUD: its portrait rises from the cell.
constexpr float CardRise = 250;

// The kinds whose sentence names how much they ask.
bool ShowsNeed(GameEvents kind) {
    using enum GameEvents;
    return kind == ReachItem || kind == SpendCurrency || kind == OnlineTime || kind == ServeVisitors ||
           kind == CollectCashTip;
}

} // namespace

BattlePassProgressRewardItemElement::BattlePassProgressRewardItemElement() = default;

void BattlePassProgressRewardItemElement::Init(const BattlePassRewardData& row, int rowId) {
    // One class serves both tracks, and _isExtra chooses between them, so it has to be set before
    // Init. The reward is copied, and ClaimReward grants this copy.
    _reward = _isExtra ? row.ExtraReward : row.BaseReward;
    _rowId = rowId;
    _icon->SetSprite(_resources->GetSprite(_isExtra ? row.ExtraRewardSprite : row.BaseRewardSprite));
    _amount->SetText(fmt::format("x{}", _reward.Amount));
    _claim->SetCallback({this, &BattlePassProgressRewardItemElement::ClaimReward});
}

void BattlePassProgressRewardItemElement::Redraw() {
    const bool available = _season->RewardIsAvailable(_rowId, _isExtra);
    const bool claimed = _season->RewardIsClaimed(_rowId, _isExtra);
    // A locked reward shows the lock, an open one the ready badge until it is claimed. The claimed
    // mark depends on the claim alone.
    _lock->SetActive(!available);
    _badge->SetActive(available && !claimed);
    _claimed->SetActive(claimed);
}

void BattlePassProgressRewardItemElement::UpdateLocalization() {
    _badgeText->SetText(PrettyPrint::ToLocalized("COLLECT"));
}

void BattlePassProgressRewardItemElement::ClaimReward() {
    // Redraw does not disable the control, so every tap is checked here. A track without a reward
    // at this rank has type None and cannot be claimed; a golden one also needs the pass.
    if (_reward.Type == GameParamType::None || (_isExtra && !_flags->Has(GameFlag::BattlePass)) ||
        !_season->RewardIsAvailable(_rowId, _isExtra) || _season->RewardIsClaimed(_rowId, _isExtra))
        return;
    // Granted and recorded at once, so that a second tap finds it claimed; the icons follow.
    _rewards->GrantPaidRewards({_reward}, GetRewardPlace::BattlePass);
    _season->ClaimReward(_rowId, _isExtra);
    Redraw();
    FlyReward();
}

void BattlePassProgressRewardItemElement::FlyReward() {
    const Vec2 start = GetNode().GetWorldRect().Center();
    // Resources fly without a target given here. Cards get one straight above the cell: from (100,
    // 300) to (100, 550), with the portrait found by the reward's id.
    if (_reward.Type != GameParamType::CharacterCards) {
        _bubbles->SpawnResourceBubble(_reward.Type, _reward.Amount, {.Position = start, .RandomOffset = RewardScatter});
        return;
    }
    _bubbles->SpawnResourceBubble(
        _reward.Type, _reward.Amount,
        {.Position = start, .Target = start + Vec2{0, CardRise}, .Icon = _resources->GetAvatarIconSprite(_reward.Id)});
}

void BattlePassProgressRewardItem::Init(const BattlePassRewardData& row) {
    // The row's id is both the number shown and the key under which both tracks are claimed;
    // _isExtra tells the two claims apart.
    _free->Init(row, row.Id);
    _golden->Init(row, row.Id);
    _number->SetText(fmt::format("{}", row.Id));
}

void BattlePassProgressRewardItem::Redraw() {
    _free->Redraw();
    _golden->Redraw();
}

void BattlePassProgressRewardItem::UpdateLocalization() {
    _free->UpdateLocalization();
    _golden->UpdateLocalization();
}

BattlePassTaskItem::BattlePassTaskItem() = default;

void BattlePassTaskItem::Init() {
    _play->SetCallback({this, &BattlePassTaskItem::OnPressedPlay});
    _claim->SetCallback({this, &BattlePassTaskItem::OnPressedClaim});
}

void BattlePassTaskItem::SetData(GameTask& task) {
    // Only remembers the task; the row shows it after the next Redraw.
    _task = &task;
}

void BattlePassTaskItem::Redraw() {
    if (!_task)
        return;
    const TaskConfig& row = _task->GetConfig();
    std::string sentence = PrettyPrint::ToLocalized(row.Token);
    // With a need of 500 the "%1" in the sentence becomes "500"; with a need of 1 the sentence is
    // left as it is.
    if (ShowsNeed(_task->GetType()) && _task->GetNeedCount() > 1)
        sentence = ReplaceAll(sentence, "%1", fmt::format("{}", ToInt(_task->GetNeedCount())));
    _name->SetText(sentence);

    // A task may pay several rewards; the label shows the first one that is battle-pass points.
    const auto points = std::ranges::find(row.Rewards, GameParamType::BattlePassPoints, &Reward::Type);
    if (points != row.Rewards.end())
        _points->SetText(fmt::format("{}", ToInt(points->Amount)));

    _progress->SetValue(_task->GetProgress());
    _progressText->SetText(fmt::format("{}/{}", ToInt(_task->GetCurrentCount()), ToInt(_task->GetNeedCount())));
    // Only a task restored as completed waits for a claim; the others finish by themselves.
    _play->GetNode().SetActive(!_task->IsFinished() && !_task->IsCompleted());
    _claim->GetNode().SetActive(_task->IsCompleted());
    _done->SetActive(_task->IsFinished());
}

// BattlePassTipTaskBehaviour hangs its tip at this control's node.
BaseButton* BattlePassTaskItem::GetPlayButton() const {
    return _play;
}

void BattlePassTaskItem::OnPressedPlay() {
    OnPressedButtonPlay(*this);
}

void BattlePassTaskItem::OnPressedClaim() {
    if (!_task || !_task->IsCompleted())
        return;
    // Finish comes first so that the redraw shows the new state. The event goes last, because the
    // window answers it by sorting the tasks, after which this row may show another one.
    _task->Finish();
    Redraw();
    OnPressedButtonClaim(*this);
}

} // namespace tillside
