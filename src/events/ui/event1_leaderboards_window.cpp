/*
 * Shows an event's standings, asked from the server anew at each opening. Open puts up the waiting
 * window, OnOpened subscribes and sends the request, and the answer fills the rows and takes the
 * waiting window down. Close and ForceClose both go through Clear, which drops the rows and the
 * subscription.
 */
#include "events/ui/event1_leaderboards_window.h"

#include "core/text/pretty_print.h"
#include "engine/base/random_source.h"
#include "engine/text/text.h"
#include "events/framework/leaderboard_system.h"
#include "events/ui/event_reward_views.h"
#include "ui/lists/dynamic_scroll_rect.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

class WaitingWindow;

REGISTER_COMPONENT(Event1LeaderboardsWindow);
REGISTER_COMPONENT(Event2LeaderboardsWindow);

namespace {

// Names of the newcomers run from Player_0 to Player_99998.
constexpr int NewcomerNumbers = 99999;

} // namespace

EventLeaderboardsWindow::EventLeaderboardsWindow() = default;

void EventLeaderboardsWindow::Init() {
    _itemScroll->GetScrollContent().Init();
    BaseWindow::Init();
}

void EventLeaderboardsWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("LEADERBOARD_WINDOW_TITLE"));
    BaseWindow::UpdateLocalization();
}

void EventLeaderboardsWindow::Open(const WindowParams& params) {
    BaseWindow::Open(params);
    _windowsSystem->OpenWindow<WaitingWindow>();
    _itemScroll->ResetContent();
}

void EventLeaderboardsWindow::OnOpened() {
    // Subscribed before the request, so that an answer given during the call is not missed.
    _leaderboardSystem->OnDataUpdate.Add(this, &EventLeaderboardsWindow::LeaderboardSystemOnDataUpdate);
    _leaderboardSystem->GetDataFromServer();
    BaseWindow::OnOpened();
}

void EventLeaderboardsWindow::LeaderboardSystemOnDataUpdate(const std::optional<LeaderboardCommonData>& data) {
    // No data means the request failed: the waiting window goes first, then this one, and Close
    // removes the subscription.
    if (!data) {
        _windowsSystem->CloseWindow<WaitingWindow>();
        Close();
        return;
    }
    // One good answer is enough for an opening; later updates do not redraw the list.
    _leaderboardSystem->OnDataUpdate.Remove(this, &EventLeaderboardsWindow::LeaderboardSystemOnDataUpdate);
    _playerStaticItem->Redraw(data->PlayerData);
    _playerStaticItem->GetNode().SetActive(true);

    std::vector<LeaderboardItemData> rows = data->CommonDataList;
    // An empty answer is padded from the first place.
    int position = rows.empty() ? 0 : std::ranges::max(rows, {}, &LeaderboardItemData::Position).Position;
    // Takes a single number from the shared source as a seed, so the count of newcomers does not
    // shift the shared sequence.
    RandomSource names(RandomSource::Current().Next());
    while (static_cast<int>(rows.size()) < _itemsCount) {
        LeaderboardItemData newcomer;
        // Index follows the row's place in the list, while Position goes on from the highest one
        // received. With 20 rows wanted and three received at places 1, 2 and 7, the first
        // newcomer gets Index 3 and Position 8, and the last gets 19 and 24.
        newcomer.Index = static_cast<int>(rows.size());
        newcomer.Position = ++position;
        newcomer.Nickname = "Player_" + std::to_string(names.Below(0, NewcomerNumbers));
        rows.push_back(std::move(newcomer));
    }
    _itemScroll->GetScrollContent().InitScrollContent(rows);
    _itemScroll->ResetContent();
    _windowsSystem->CloseWindow<WaitingWindow>();
}

void EventLeaderboardsWindow::Close() {
    Clear();
    BaseWindow::Close();
}

void EventLeaderboardsWindow::ForceClose() {
    Clear();
    BaseWindow::ForceClose();
}

// A closed window keeps nothing, and a late answer finds nobody.
void EventLeaderboardsWindow::Clear() {
    _itemScroll->GetScrollContent().ClearContent();
    _leaderboardSystem->OnDataUpdate.Remove(this, &EventLeaderboardsWindow::LeaderboardSystemOnDataUpdate);
    _playerStaticItem->GetNode().SetActive(false);
}

} // namespace tillside
