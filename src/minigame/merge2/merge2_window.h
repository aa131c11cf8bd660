#pragma once

#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "ui/windows/base_window.h"

namespace tillside {

class BaseButton;
class ClipPlayer;
class GameFlags;
class GameResources;
class GameTask;
class ICurrencySystem;
class IResourceBubbles;
class Merge2GameTask;
class Merge2TaskListItem;
class Merge2TaskSystem;

// The merge board's screen. A round costs one ticket and lasts until its task is claimed on the card; between rounds
// a backdrop lies over the board.
class Merge2Window final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    Merge2Window();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void ResetGameLogic() override;
    void UpdateLocalization() override;
    BaseButton* GetTutorialButton(int value) override;

    FIELDS(BaseWindow, _showAnimName, _hideAnimName)

private:
    void Redraw(bool withAnimation);
    void OnStartButtonPressed();
    void UpdateTasks(Merge2GameTask* gameTask);
    void OnTaskEvent(Merge2GameTask& task) { UpdateTasks(&task); }
    void CheckTaskIfCompleted(Merge2GameTask& task);
    void OnTaskCompleted(GameTask& task);
    void OnTaskButtonPressed(Merge2TaskListItem& item);
    // The first open task, or null.
    Merge2GameTask* FirstOpenTask() const;
    std::string GetTaskText(const Merge2GameTask& task) const;

    Inject<Merge2TaskSystem> _tasks{this};
    Inject<GameResources> _resources{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<ICurrencySystem> _currencySystem{this};
    Inject<GameFlags> _flags{this};

    Ref<Merge2TaskListItem> _merge2TaskListItem{this, "Card"};
    Ref<Node> _blockBack{this, "Backdrop"};
    Ref<BaseButton> _startMiniGameButton{this, "Start"};
    Ref<ClipPlayer> _animation{this, "CardSlot"};
    std::string _showAnimName;
    std::string _hideAnimName;
    std::string _ticketsStr;
};

} // namespace tillside
