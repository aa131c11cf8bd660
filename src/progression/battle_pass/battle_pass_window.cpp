/*
 * Shows the battle pass: ranks with their rewards, the day's tasks, the time left and the offer of
 * the golden pass. Init wires up what lasts as long as the window, while Open subscribes to the
 * season, the rank and the clock, and Close takes those subscriptions back. Each event leads to
 * one or more Redraw methods, which read everything anew from the season, the task system and the
 * flags instead of keeping copies. Presses on play go to the hints, and presses on buy go to the
 * in-app system.
 */
#include "progression/battle_pass/battle_pass_window.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_progress.h"
#include "core/text/pretty_print.h"
#include "engine/base/numbers.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "online/time/main_time_system.h"
#include "progression/battle_pass/battle_pass_system.h"
#include "progression/battle_pass/battle_pass_task_system.h"
#include "progression/battle_pass/battle_pass_task_tutorial_system.h"
#include "progression/battle_pass/battle_pass_views.h"
#include "ui/buttons/waiting_base_button.h"

#include <fmt/format.h>

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(BattlePassWindow);

namespace {

// How far the list reaches down: above the buy button, or once the pass is bought above its line, arrow and all.
constexpr float ContentBottomWithBuyButton = 250;
constexpr float ContentBottomBought = 140;

} // namespace

BattlePassWindow::BattlePassWindow() = default;

void BattlePassWindow::Init() {
    for (BattlePassTaskItem* row : _taskItems) {
        row->Init();
        row->OnPressedButtonPlay.Add(this, &BattlePassWindow::OnPlay);
        // The row has already finished its task; the whole list is redrawn because the finished
        // task now sorts behind the unfinished ones.
        row->OnPressedButtonClaim.Add(this, [this](BattlePassTaskItem&) { RedrawTaskItems(); });
    }
    // A rank view without a row of the table stays hidden; rows beyond the views are not shown.
    const auto& rows = _season->GetRows();
    for (size_t index = 0; index < _rankItems.size(); ++index) {
        const bool used = index < rows.size();
        _rankItems[index]->GetNode().SetActive(used);
        if (used)
            _rankItems[index]->Init(rows[index]);
    }

    // Without such an in-app _goldenPass stays null, and RedrawBuyButtons then hides the offer as
    // if the pass were bought.
    _goldenPass = _inApps->GetInAppById(_inAppId);
    if (_goldenPass)
        _buy->SetCallback({this, &BattlePassWindow::BuyGoldenPass});
    // Added once here and not removed by Close, so a purchase that ends after the window has
    // closed still updates it.
    _inApps->OnPurchased.Add(this, &BattlePassWindow::OnPurchased);
    _inApps->RegisterAvailableListener(*this);
    BaseWindow::Init();
}

void BattlePassWindow::UpdateLocalization() {
    // These two words are only stored; RedrawTime and RedrawProgress join them with their numbers.
    _endsIn = PrettyPrint::ToLocalized("ENDS_IN");
    _rankWord = PrettyPrint::ToLocalized("RANK");
    _freeCaption->SetText(PrettyPrint::ToLocalized("FREE_PASS"));
    _goldenCaption->SetText(PrettyPrint::ToLocalized("GOLDEN_PASS"));
    for (BattlePassProgressRewardItem* row : _rankItems)
        row->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

void BattlePassWindow::Open(const WindowParams& params) {
    // Looked up at every opening, and Close uses the same pointer to unsubscribe. A new rank can
    // open rewards, hence the redraw.
    _rankParam = _params->GetParam(GameParamOwnerType::BattlePassSystem, GameParamType::Rank);
    if (_rankParam)
        _rankParam->UpdatedEvent.Add(this, &BattlePassWindow::RedrawRewards);
    // Whatever is subscribed in Open needs its removal in Close, or the closed window would go on
    // redrawing.
    _season->OnPointsProgressUpdate.Add(this, &BattlePassWindow::OnPointsUpdate);
    _season->OnTimerUpdate.Add(this, &BattlePassWindow::RedrawTime);
    _season->OnTimerComplete.Add(this, &BattlePassWindow::OnSeasonEnd);
    RedrawRewards();
    RedrawProgress();
    _clock->NewDayCome.Add(this, &BattlePassWindow::RedrawTasksAndProgress);
    RedrawBuyButtons();
    BaseWindow::Open(params);
}

void BattlePassWindow::OnOpened() {
    RedrawTaskItems();
    BaseWindow::OnOpened();
}

void BattlePassWindow::Close() {
    if (_rankParam)
        _rankParam->UpdatedEvent.RemoveAll(this);
    _season->OnPointsProgressUpdate.RemoveAll(this);
    _season->OnTimerUpdate.RemoveAll(this);
    _season->OnTimerComplete.RemoveAll(this);
    _clock->NewDayCome.RemoveAll(this);
    BaseWindow::Close();
}

BattlePassTaskItem* BattlePassWindow::GetTaskItem(const GameTask& task) const {
    for (BattlePassTaskItem* row : _taskItems) {
        // Compared by address, not by id: the task must be the very object that RedrawTaskItems
        // last gave to a row.
        if (row->GetTask() == &task)
            return row;
    }
    return nullptr;
}

WindowTabView* BattlePassWindow::GetTutorialTab(int index) {
    const auto& tabs = GetTabs();
    return index >= 0 && static_cast<size_t>(index) < tabs.size() ? tabs[index].Get() : nullptr;
}

void BattlePassWindow::RedrawRewards() {
    for (BattlePassProgressRewardItem* row : _rankItems)
        row->Redraw();
}

void BattlePassWindow::RedrawProgress() {
    const auto& rows = _season->GetRows();
    const double points = _season->GetPoints().GetCurrentValue();
    const int rank = _season->GetRank();
    const int step = _season->GetPointsStep();
    _rank->SetText(fmt::format("{} {}", _rankWord, rank));
    // With fewer than two ranks there is no step to measure by.
    if (step <= 0)
        return;

    // With a step of 100, rank 3 and 340 points, 40 points lie beyond the rank: the text reads
    // "40/100" and the bar stands at 0.4.
    const int beyondRank = ToInt(points - static_cast<double>(rank) * step);
    _rankProgressText->SetText(fmt::format("{}/{}", beyondRank, step));
    _rankProgress->SetValue(static_cast<float>(beyondRank) / static_cast<float>(step));

    const float target = static_cast<float>(_season->GetPoints().GetTargetValue());
    // Only whether such a row exists matters. When the points exceed every row, the long bar stays
    // full.
    const auto next = std::ranges::find_if(rows, [&](const auto& row) { return row.Points >= points; });
    float fill = 1;
    // A target of 0 also leaves the bar full and keeps the division below from happening.
    if (next != rows.end() && target > 0) {
        const auto p = static_cast<float>(points);
        if (rank < static_cast<int>(rows.size()) - 1) {
            // The bar's marks stand a little before each rank's row.
            const float offset = static_cast<float>(step) * (rank == 0 ? 0.25f : 0.5f);
            // With a step of 100, a target of 1000, rank 3 and 340 points, the offset is 50 and
            // the fill (340 - 50) / 1000 = 0.29. The last rank takes no offset.
            fill = (p - offset) / target;
        } else {
            fill = p / target;
        }
    }
    _longProgress->SetFill(fill);
}

void BattlePassWindow::RedrawTime() {
    _time->SetText(fmt::format("{}:\n{}", _endsIn, _season->GetTimeString()));
}

void BattlePassWindow::RedrawBuyButtons() {
    const bool bought = !_goldenPass || _flags->Has(GameFlag::BattlePass);
    _buy->GetNode().SetActive(!bought);
    _bought->SetActive(bought);
    SetContentBottom(bought ? ContentBottomBought : ContentBottomWithBuyButton);
    // This return also protects the lines below, which use _goldenPass: a null one always counts
    // as bought.
    if (bought)
        return;
    _buy->SetText(fmt::format("<sprite name=TavokiCoin><alpha=#65>{}", _goldenPass->GetConfig().Price));
    // While purchases are unavailable the button stays visible but takes no press and shows that
    // it is waiting.
    const bool available = _inApps->IsAvailable();
    _buy->SetInteractable(available);
    if (available)
        _buy->DisableWait();
    else
        _buy->EnableWait();
}

void BattlePassWindow::RedrawTaskItems() {
    // Sorts the task system's own list, so unfinished tasks take the first views. With 7 tasks and
    // 5 views, the last two in that order are not shown.
    _tasks->SortTasks();
    const auto& tasks = _tasks->GetTasks();
    for (size_t index = 0; index < _taskItems.size(); ++index) {
        BattlePassTaskItem& row = *_taskItems[index];
        GameTask* task = index < tasks.size() ? _tasks->GetTaskById(tasks[index]->GetId()) : nullptr;
        row.GetNode().SetActive(task != nullptr);
        if (!task)
            continue;
        // After sorting, a view may stand for another task than before, so it is given its task
        // again before it draws.
        row.SetData(*task);
        row.Redraw();
    }
    // A finished task pays points, which can raise the rank and open rewards.
    RedrawRewards();
}

void BattlePassWindow::RedrawTasksAndProgress() {
    RedrawTaskItems();
    RedrawProgress();
}

void BattlePassWindow::OnPointsUpdate(GameProgress&) {
    RedrawProgress();
}

void BattlePassWindow::OnSeasonEnd() {
    RedrawTaskItems();
    RedrawRewards();
    RedrawProgress();
    // The golden pass flag decides between the offer and the bought line, so both are checked
    // again as the season starts over.
    RedrawBuyButtons();
}

void BattlePassWindow::OnPurchased(int id, bool success) {
    // The event comes for any in-app, failed purchases included; only a successful one of the
    // golden pass matters here.
    if (!success || !_goldenPass || id != _goldenPass->GetId())
        return;
    // Reads the BattlePass flag, so the pass has to be granted by the time this event arrives.
    RedrawBuyButtons();
    PlaySound(GameSoundType::BuyItem);
    RedrawRewards();
}

// The purchase grants the pass by its kind, so there is nothing here to grant.
void BattlePassWindow::BuyGoldenPass() {
    if (_goldenPass)
        _inApps->Purchase(*_goldenPass, InAppPlacement::BattlePass);
}

void BattlePassWindow::OnPlay(BattlePassTaskItem& row) {
    // A row that has not been given a task yet has nothing to hint at.
    if (GameTask* task = row.GetTask())
        _hints->FollowTask(*task);
}

void BattlePassWindow::SetContentBottom(float offset) {
    // Only the lower edge moves: with an offset minimum of (20, 250), passing 140 gives (20, 140),
    // and the other corner is written back as it was.
    _content->SetOffsets({_content->GetOffsetMin().X, offset}, _content->GetOffsetMax());
}

} // namespace tillside
