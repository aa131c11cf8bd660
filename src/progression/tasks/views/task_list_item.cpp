/*
 * Fills a card from a task and switches between its two halves, in progress and completed. SetTask
 * makes the card visible but neither draws the count nor chooses a half, so Show or
 * ShowCompleteTask has to follow. The card doesn't listen to its task: its owner calls it when
 * something changes.
 */
#include "progression/tasks/views/task_list_item.h"

#include "core/text/pretty_print.h"
#include "engine/canvas/slider.h"
#include "engine/effects/clip_player.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/views/task_icons.h"
#include "ui/buttons/base_button.h"

namespace tillside {

REGISTER_COMPONENT(TaskListItem);

TaskListItem::TaskListItem() = default;

void TaskListItem::Init() {
    _button->SetCallback({this, [this] { ButtonPressed(*this); }});
    SetActive(false);
}

void TaskListItem::SetTask(GameTask& task, const std::string& text) {
    _task = &task;
    SetSentence(text);

    const bool isCurrency =
        task.GetType() == GameEvents::CollectCurrency || task.GetType() == GameEvents::SpendCurrency;
    _icon->SetSprite(_icons->GetTaskIcon(task));
    _icon->SetColor(isCurrency ? Color::White() : _iconTint);
    // An empty sprite hides the picture instead of leaving a blank image on the card.
    _icon->SetActive(static_cast<bool>(_icon->GetSprite()));
    SetActive(true);
}

void TaskListItem::Clear() {
    _task = nullptr;
    // Rewound so that the next task on this card doesn't begin with the animation part way
    // through.
    if (_animation)
        _animation->Rewind();
    SetActive(false);
}

void TaskListItem::Show() {
    RedrawProgress();
    ShowPart(/*completed=*/false);
}

void TaskListItem::ShowCompleteTask() {
    ShowPart(/*completed=*/true);
    if (_animation)
        _animation->Play();
}

// Needs a task on the card, and so must not be called after Clear.
void TaskListItem::RedrawProgress() {
    _progress->SetValue(_task->GetProgress());
    _progressText->SetText(PrettyPrint::ToFormattedString(_task->GetCurrentCount()) + "/" +
                           PrettyPrint::ToFormattedString(_task->GetNeedCount()));
}

void TaskListItem::UpdateLocalization(const std::string& taskText, std::string_view claimText) {
    SetSentence(taskText);
    _claimText->SetText(claimText);
}

// Both halves get the sentence at once, coloured in one and with its marks removed in the other,
// so switching halves needs no new text.
void TaskListItem::SetSentence(const std::string& text) {
    _taskText->SetText(Highlight(text, _highlightColor));
    _completedTaskText->SetText(WithoutHighlight(text));
}

void TaskListItem::ShowPart(bool completed) {
    _inProgress->SetActive(!completed);
    _completed->SetActive(completed);
}

} // namespace tillside
