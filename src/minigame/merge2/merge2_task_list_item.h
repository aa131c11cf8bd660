#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"
#include "ui/views/highlight.h"

namespace tillside {

class BaseButton;
class ClipPlayer;
class Image;
class Merge2GameTask;
class Text;

// The card of the board's task: who asks, for what, and once it is done the call to claim it.
class Merge2TaskListItem final : public BaseUIView {
public:
    Event<Merge2TaskListItem&> ButtonPressed;

    void Init();

    // A card without a task is hidden.
    Merge2GameTask* GetTask() const { return _task; }
    void SetTask(Merge2GameTask& task, Sprite taskIcon, const std::string& text, Sprite characterIcon);
    void UpdateLocalization(const std::string& taskText);
    BaseButton& GetButton() const { return *_taskButton; }

    // Its two looks.
    void Show();
    void ShowCompleteTask();
    void Clear();

    FIELDS(BaseUIView, _iconColor, _replacedColor)

private:
    void SetTexts(const std::string& text);

    Ref<Image> _taskIcon{this, "TaskIcon"};
    Ref<Image> _characterIcon{this, "Avatar"};
    Ref<Text> _taskText{this, "Open/Sentence"};
    Ref<Text> _taskText1{this, "Done/Sentence"};
    Ref<Node> _uncompleteContainer{this, "Open"};
    Ref<Node> _completeContainer{this, "Done"};
    Ref<ClipPlayer> _animation{this, "Done/Call"};
    Ref<BaseButton> _taskButton{this, "Button"};
    // Of every icon but a currency's.
    Color _iconColor = Color::White();
    std::string _replacedColor{DefaultHighlightColor};

    Handle<Merge2GameTask> _task;
};

} // namespace tillside
