#pragma once

#include "engine/container/inject.h"
#include "ui/views/base_ui_view.h"

#include <string>

namespace tillside {

class EventMilestoneProgressSystem;
class GameEventSystem;
class GameResources;
class Image;
class Text;

// One milestone's mark on the progress bar, lit once the milestone is reached.
class EventMainWindowProgressItem final : public BaseUIView {
public:
    void ActivateMark();

private:
    Ref<Image> _mark{this, "Mark"};
};

// The festival coins gathered towards the next milestone, the milestones reached, and what the next one gives.
class EventLevelProgressView final : public BaseUIView {
public:
    EventLevelProgressView();

    // By the window that holds it, at its own set-up and translation.
    void Init();
    void UpdateLocalization();

    FIELDS(BaseUIView, _titleToken)

private:
    void OnEventProgressSystemLoading();
    void OnEventProgressProgressUpdate();
    void OnMilestoneIdUpdate();

    Inject<GameResources> _resources{this};
    Inject<EventMilestoneProgressSystem> _eventProgressSystem{this};
    Inject<GameEventSystem> _gameEventSystem{this};
    Ref<Image> _fillImage{this, "Fill"};
    Ref<Text> _progressText{this, "Progress"};
    Ref<Image> _rewardIcon{this, "Reward"};
    std::string _titleToken = "EVENT_PROGRESS_TITLE";
    std::vector<EventMainWindowProgressItem*> _progressItems;
    std::string _progressLocaleTextStr;
};

} // namespace tillside
