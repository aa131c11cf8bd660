#pragma once

#include "engine/container/inject.h"
#include "ui/windows/base_window.h"

#include <optional>

namespace tillside {

class DynamicScrollRect;
class ILeaderboardSystem;
class LeaderboardItem;
class Text;
class WindowsSystem;
struct LeaderboardCommonData;

// An event's players by place, with their points and prizes, and the player's own row pinned above them. A short
// answer is filled up with newcomers who have no points yet, so the list always looks like a crowd.
class EventLeaderboardsWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)

    EventLeaderboardsWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void ForceClose() override;

    FIELDS(BaseWindow, _itemsCount)

protected:
    void OnOpened() override;

private:
    void LeaderboardSystemOnDataUpdate(const std::optional<LeaderboardCommonData>& data);
    void Clear();

    Inject<ILeaderboardSystem> _leaderboardSystem{this};
    Inject<WindowsSystem> _windowsSystem{this};
    Ref<Text> _title{this, "Window/Ribbon/Title"};
    Ref<LeaderboardItem> _playerStaticItem{this, "Window/Player"};
    Ref<DynamicScrollRect> _itemScroll{this, "Window/List"};
    // The rows that the list is filled up to.
    int _itemsCount = 20;
};

class Event1LeaderboardsWindow final : public EventLeaderboardsWindow {
public:
    WINDOW(EventLeaderboardsWindow)
};

class Event2LeaderboardsWindow final : public EventLeaderboardsWindow {
public:
    WINDOW(EventLeaderboardsWindow)
};

} // namespace tillside
