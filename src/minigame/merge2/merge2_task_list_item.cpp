/*
 * Draws the card of one task and passes its button's presses on. Init leaves the card hidden until
 * SetTask fills and shows it, and Show or ShowCompleteTask then picks the open or the done half.
 * Both halves get their sentence at once, so changing the look needs no new text.
 */
#include "minigame/merge2/merge2_task_list_item.h"

#include "engine/effects/clip_player.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "minigame/merge2/merge2_task_system.h"
#include "ui/buttons/base_button.h"

namespace tillside {

REGISTER_COMPONENT(Merge2TaskListItem);

void Merge2TaskListItem::Init() {
    _taskButton->SetCallback({this, [this] { ButtonPressed(*this); }});
    SetActive(false);
}

void Merge2TaskListItem::SetTask(Merge2GameTask& task, Sprite taskIcon, const std::string& text, Sprite characterIcon) {
    _task = &task;
    const bool isCurrency =
        task.GetType() == GameEvents::CollectCurrency || task.GetType() == GameEvents::SpendCurrency;
    _taskIcon->SetSprite(std::move(taskIcon));
    // White leaves a currency's icon in its own colours; the others take the card's tint.
    _taskIcon->SetColor(isCurrency ? Color::White() : _iconColor);
    _characterIcon->SetSprite(std::move(characterIcon));
    SetTexts(text);
    SetActive(true);
}

void Merge2TaskListItem::UpdateLocalization(const std::string& taskText) {
    SetTexts(taskText);
}

void Merge2TaskListItem::SetTexts(const std::string& text) {
    _taskText->SetText(Highlight(text, _replacedColor));
    _taskText1->SetText(WithoutHighlight(text));
}

void Merge2TaskListItem::Show() {
    _uncompleteContainer->SetActive(true);
    _completeContainer->SetActive(false);
}

void Merge2TaskListItem::ShowCompleteTask() {
    _uncompleteContainer->SetActive(false);
    _completeContainer->SetActive(true);
    _animation->Play();
}

void Merge2TaskListItem::Clear() {
    // Neither hides the card nor changes its pictures; that is left to the caller.
    _task = nullptr;
    _animation->Stop();
}

} // namespace tillside
