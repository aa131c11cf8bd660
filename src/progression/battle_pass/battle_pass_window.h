/*
 * Declares the window that shows a battle pass season and offers its golden pass for sale. Game
 * state comes in through injected systems, while texts, bars and lists are bound to nodes of the
 * window by path. The private methods fall into two groups, those that redraw one part of the
 * window and those that answer something that happened. Word that a product is available goes
 * straight to a redraw of the buy buttons.
 */
#pragma once

#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "store/purchases/in_app_system.h"
#include "ui/windows/base_window.h"

namespace tillside {

// Names alone are enough here, since the class holds these types through Inject, Ref, Refs or a
// pointer, or takes them by reference.
class BattlePassProgressRewardItem;
class BattlePassSystem;
class BattlePassTaskItem;
class BattlePassTaskSystem;
class BattlePassTaskTutorialSystem;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameTask;
class Image;
class MainTimeSystem;
class Slider;
class Text;
class WaitingBaseButton;

// The season of the battle pass: its time, the rank and its progress, the rewards of each rank on the free and on the
// golden track, the day's tasks, and the golden pass for sale.
class BattlePassWindow final : public BaseWindow, public IInAppAvailableListener {
public:
    WINDOW(BaseWindow)

    BattlePassWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;

    // Null for a task that no row shows.
    BattlePassTaskItem* GetTaskItem(const GameTask& task) const;
    WindowTabView* GetTutorialTab(int index) override;
    void OnInAppAvailable() override { RedrawBuyButtons(); }

    FIELDS(BaseWindow, _inAppId)

protected:
    void OnOpened() override;

private:
    // Drawing.
    void RedrawRewards();
    void RedrawProgress();
    void RedrawTime();
    void RedrawBuyButtons();
    void RedrawTaskItems();
    void RedrawTasksAndProgress();

    // Answers.
    void OnPointsUpdate(GameProgress& points);
    void OnSeasonEnd();
    void BuyGoldenPass();
    void OnPurchased(int id, bool success);
    void OnPlay(BattlePassTaskItem& row);
    void SetContentBottom(float offset);

    Inject<GameBalanceConfigs> _balance{this};
    Inject<BattlePassSystem> _season{this};
    Inject<BattlePassTaskSystem> _tasks{this};
    Inject<MainTimeSystem> _clock{this};
    Inject<BattlePassTaskTutorialSystem> _hints{this};
    Inject<GameParamFactory> _params{this};
    Inject<IInAppSystem> _inApps{this};
    Inject<GameFlags> _flags{this};

    // A slash steps down one node, so PointsFill lies under PointsTrack; renaming or moving a node
    // in the scene needs the same change here.
    Ref<Image> _longProgress{this, "PointsTrack/PointsFill"};
    Ref<Text> _time{this, "Time"};
    Ref<Text> _rank{this, "RankTitle"};
    Ref<Text> _rankProgressText{this, "RankBar/Value"};
    Ref<Text> _freeCaption{this, "FreeCaption"};
    Ref<Text> _goldenCaption{this, "GoldenCaption"};
    Ref<Slider> _rankProgress{this, "RankBar"};
    Ref<WaitingBaseButton> _buy{this, "Buy"};
    Ref<Node> _bought{this, "Bought"};
    Ref<Node> _content{this, "ListArea"};
    // Both lists start from the same path and are told apart by their component type alone.
    Refs<BattlePassTaskItem> _taskItems{this, "."};
    Refs<BattlePassProgressRewardItem> _rankItems{this, "."};
    int _inAppId = 0;

    // Null from construction until the window sets it, so whatever reads it has to come after
    // that.
    GameParam* _rankParam = nullptr;
    Handle<InApp> _goldenPass;
    std::string _endsIn;
    std::string _rankWord;
};

} // namespace tillside
