/*
 * Shows a single localized text beside a task's card. Start stores the task, finds the card in the
 * task window and asks the derived class for its text through Compose; a missing window, card or
 * text means no tip. Nothing stays running afterwards, so the same hint can be started again at
 * once.
 */
#include "progression/tasks/hints/tip_behaviours.h"

#include "core/text/pretty_print.h"
#include "economy/ports/level_rooms.h"
#include "engine/base/strings.h"
#include "progression/tasks/game_task.h"
#include "progression/tasks/views/task_list_item.h"
#include "progression/tasks/views/task_window_base.h"
#include "screens/tooltips/tips_window.h"
#include "ui/windows/windows_system.h"

namespace tillside {

namespace {

// Localization keys, one for each currency. Callers fill them by position, and as the three share
// a type, a swapped pair would still compile.
struct CurrencyTokens {
    std::string_view Soft;
    std::string_view Hard;
    std::string_view Tokens;
};

std::string ByCurrency(const GameTask& task, const CurrencyTokens& tokens) {
    // For these tasks the row's first parameter is the number of a GameParamType.
    switch (GameParamType(task.GetParam1())) {
    case GameParamType::Soft: return PrettyPrint::ToLocalized(tokens.Soft);
    case GameParamType::Hard: return PrettyPrint::ToLocalized(tokens.Hard);
    case GameParamType::Tokens: return PrettyPrint::ToLocalized(tokens.Tokens);
    default: return "";
    }
}

} // namespace

TipTaskBehaviour::TipTaskBehaviour() = default;

bool TipTaskBehaviour::Start(const GameTask& task) {
    if (!BaseTaskTutorialBehaviour::Start(task))
        return false;
    // Stopped before the first early return, so that no way out leaves the hint marked as running.
    // The task stays stored, and Compose still reads it through GetTask.
    Stop();

    const auto* list = _windows->GetWindow<TaskWindowBase>();
    const TaskListItem* card = list ? list->GetTaskItem(task) : nullptr;
    if (!card)
        return false;
    if (std::optional<std::string> message = Compose(*list))
        _windows->GetWindow<TipsWindow>()->ShowTextInWorldSpace(std::move(*message), card->GetNode());
    return false;
}

std::optional<std::string> CollectCurrencyTaskBehaviour::Compose(const TaskWindowBase&) const {
    return ByCurrency(GetTask(), {"COLLECT_SOFT_TASK_INFO", "COLLECT_HARD_TASK_INFO", "COLLECT_TOKENS_TASK_INFO"});
}

std::optional<std::string> SpendCurrencyTaskBehaviour::Compose(const TaskWindowBase&) const {
    return ByCurrency(GetTask(), {"SPEND_SOFT_TASK_INFO", "SPEND_HARD_TASK_INFO", "SPEND_TOKENS_TASK_INFO"});
}

std::optional<std::string> ReachAllItemsTaskBehaviour::Compose(const TaskWindowBase&) const {
    return PrettyPrint::ToLocalized("REACH_ALL_ITEMS_TASK_MSG");
}

std::optional<std::string> ServeVisitorsTaskBehaviour::Compose(const TaskWindowBase&) const {
    return PrettyPrint::ToLocalized("SERVE_VISITORS_TASK_MSG");
}

SellProductTaskBehaviour::SellProductTaskBehaviour() = default;

std::optional<std::string> SellProductTaskBehaviour::Compose(const TaskWindowBase& list) const {
    const int itemId = GetTask().GetParam1();
    // An item that has no data here gets no tip.
    if (!_items->GetItemData(itemId))
        return std::nullopt;
    const std::string message = PrettyPrint::ToLocalized("SELL_PRODUCT_TASK_MSG");
    // The name goes in before the highlight, so the colour covers the whole sentence: a text "Sell
    // $1" for an item called Bread is highlighted as "Sell Bread".
    return Highlight(ReplaceAll(message, "$1", list.GetItemName(itemId)), DefaultHighlightColor);
}

} // namespace tillside
