#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"
#include "ui/views/highlight.h"

namespace tillside {

class BaseButton;
class BaseGameTaskLoadingIconSystem;
class ClipPlayer;
class GameTask;
class Image;
class Slider;
class Text;

// The card of one task: its sentence and count, or once it is completed the call to claim it.
class TaskListItem final : public BaseUIView {
public:
    TaskListItem();

    Event<TaskListItem&> ButtonPressed;

    void Init();

    // A free card has no task, and is hidden.
    GameTask* GetTask() const { return _task; }
    void SetTask(GameTask& task, const std::string& text);
    void Clear();
    BaseButton& GetButton() const { return *_button; }

    // Its two looks.
    void Show();
    void ShowCompleteTask();

    void RedrawProgress();
    void UpdateLocalization(const std::string& taskText, std::string_view claimText);

    FIELDS(BaseUIView, _iconTint, _highlightColor)

private:
    void SetSentence(const std::string& text);
    void ShowPart(bool completed);

    Inject<BaseGameTaskLoadingIconSystem> _icons{this};

    Ref<BaseButton> _button{this, "Button"};
    Ref<Image> _icon{this, "Picture"};
    Ref<Node> _inProgress{this, "InProgress"};
    Ref<Text> _taskText{this, "InProgress/Sentence"};
    Ref<Slider> _progress{this, "InProgress/Progress"};
    Ref<Text> _progressText{this, "InProgress/Progress/Value"};
    Ref<Node> _completed{this, "Completed"};
    Ref<Text> _completedTaskText{this, "Completed/Sentence"};
    Ref<Text> _claimText{this, "Completed/Claim"};
    OptionalRef<ClipPlayer> _animation{this, "Completed/Call"};
    // For all pictures but those of currencies.
    Color _iconTint = Color::White();
    std::string _highlightColor{DefaultHighlightColor};

    Handle<GameTask> _task;
};

} // namespace tillside
