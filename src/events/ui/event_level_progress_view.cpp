/*
 * Draws an event level's milestone bar from two sources: the progress system gives the points and
 * their target, the event system gives the milestone reached and the reward rows. Init only
 * gathers the marks and subscribes; after that each event redraws its own part, and the loading
 * event redraws both. The text's template is cached by UpdateLocalization, so that has to run
 * before a progress update can show its numbers.
 */
#include "events/ui/event_level_progress_view.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "events/framework/event_milestone_progress_system.h"
#include "events/framework/game_event_system.h"

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(EventMainWindowProgressItem);
REGISTER_COMPONENT(EventLevelProgressView);

namespace {

// Below a thousand the points read whole, so that 999.6 of 1000 doesn't round up to look complete.
std::string Points(double points) {
    constexpr double Shortened = 1000;
    return PrettyPrint::ToFormattedString(points < Shortened ? std::floor(points) : points, "0.##");
}

} // namespace

void EventMainWindowProgressItem::ActivateMark() {
    _mark->SetEnabled(true);
}

EventLevelProgressView::EventLevelProgressView() = default;

void EventLevelProgressView::Init() {
    // Only marks active at this moment are kept, and their order is taken as the milestones'
    // order: mark 0 belongs to row 0.
    for (EventMainWindowProgressItem* item : GetNode().FindAllBelow<EventMainWindowProgressItem>(Search::ActiveOnly))
        _progressItems.push_back(item);
    _gameEventSystem->OnChangedMilestoneId.Add(this, &EventLevelProgressView::OnMilestoneIdUpdate);
    _eventProgressSystem->OnChangedMilestoneProgress.Add(this, &EventLevelProgressView::OnEventProgressProgressUpdate);
    _eventProgressSystem->OnEventProgressSystemLoading.Add(this, &EventLevelProgressView::OnEventProgressSystemLoading);
}

void EventLevelProgressView::UpdateLocalization() {
    // Only the template changes here; the text on screen follows with the next progress update.
    _progressLocaleTextStr = PrettyPrint::ToLocalized(_titleToken);
}

void EventLevelProgressView::OnEventProgressSystemLoading() {
    OnEventProgressProgressUpdate();
    OnMilestoneIdUpdate();
}

void EventLevelProgressView::OnEventProgressProgressUpdate() {
    const double progress = _eventProgressSystem->MilestoneProgress();
    const double target = _eventProgressSystem->MilestoneTargetValue();
    // Without a target yet there is nothing to measure against.
    if (target <= 0) {
        _fillImage->SetFill(0);
        _progressText->GetNode().SetActive(false);
        return;
    }
    // 250 of 1000 fills 0.25. Past the target the ratio goes above 1 and is passed on unclamped.
    _fillImage->SetFill(static_cast<float>(progress / target));
    const bool reached = progress >= target;
    _progressText->GetNode().SetActive(!reached);
    if (!reached)
        _progressText->SetText(ReplaceAll(_progressLocaleTextStr, "%1", Points(progress) + "/" + Points(target)));
}

void EventLevelProgressView::OnMilestoneIdUpdate() {
    const int reached = _gameEventSystem->MilestoneId();
    const std::vector<EventRewardConfig>& rows = _gameEventSystem->Rewards();
    // With 3 marks, 2 rows and 1 milestone reached, mark 0 is lit, mark 1 is left alone and mark 2
    // is hidden. Nothing here puts a mark out or shows it again.
    for (size_t index = 0; index < _progressItems.size(); ++index) {
        EventMainWindowProgressItem& item = *_progressItems[index];
        if (index >= rows.size())
            item.GetNode().SetActive(false);
        else if (static_cast<int>(index) < reached)
            item.ActivateMark();
    }
    if (rows.empty())
        return;
    // The number reached is also the index of the next row: 2 of 5 picks rows[2]. Below zero
    // counts as 0, and 5 or more stays on rows[4]. The empty check above matters, as size() - 1
    // would wrap around.
    const EventRewardConfig& next = rows[std::min(static_cast<size_t>(std::max(reached, 0)), rows.size() - 1)];
    if (next.RewardData.Type == GameParamType::CharacterCards) {
        _rewardIcon->SetSprite(_resources->GetAvatarIconSprite(next.RewardData.Id));
    } else {
        _rewardIcon->SetEnabled(true);
        _rewardIcon->SetSprite(_resources->GetSprite(next.SpriteName));
    }
}

} // namespace tillside
