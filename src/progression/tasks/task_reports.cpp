/*
 * Both reports carry the same three values, a task's region, id and type name, and differ in
 * whether the event is addressed to analytics or sent without an address.
 */
#include "progression/tasks/task_reports.h"

#include "core/bus/app_event_provider.h"
#include "progression/tasks/game_task.h"

namespace tillside {

namespace {

EventArgs Describe(const GameTask& task) {
    return EventArgs::Of(task.GetRegion(), task.GetId(), EnumName(task.GetType()));
}

} // namespace

void ReportTask(GameEvents moment, const GameTask& task) {
    AppEventProvider::TriggerEvent(AppEventType::Analytics, moment, Describe(task));
}

void AnnounceClaim(const GameTask& task) {
    AppEventProvider::TriggerEvent(GameEvents::TaskFinished, Describe(task));
}

} // namespace tillside
