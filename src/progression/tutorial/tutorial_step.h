#pragma once

#include "core/balance/rows/tutorial_rows.h"
#include "core/vocabulary/game_events.h"
#include "engine/base/object.h"

#include <functional>
#include <map>
#include <vector>

namespace tillside {

enum class TutorialNextStepCondition { None, Tap, PressedButton, Action, UIOpened, UIClosed, GoToNextStep };

// What ends a step.
struct TutorialWait {
    using enum TutorialNextStepCondition;

    TutorialNextStepCondition Condition = None;
    // The button or the window.
    Handle<const Object> Target = nullptr;
    GameEvents Event = GameEvents::None;
    // It is for what the player's last press brings about, and so is in vain if that step had to be passed over.
    bool IsOutcome = false;

    static TutorialWait Next() { return {GoToNextStep}; }
    static TutorialWait ForTap() { return {Tap}; }
    static TutorialWait ForPress(const Object& button) { return {PressedButton, &button}; }
    static TutorialWait ForOpening(const Object& window) { return {UIOpened, &window}; }
    static TutorialWait ForClosing(const Object& window) { return {UIClosed, &window}; }
    static TutorialWait For(GameEvents event) { return {Action, nullptr, event}; }
    TutorialWait AsOutcome() const { return {Condition, Target, Event, true}; }
};

// A row of the table with its two parameters read as numbers; one that isn't a number is 0.
struct TutorialStep {
    explicit TutorialStep(const TutorialConfig& row);

    int GetParam1() const;
    int GetParam2() const;
    // The first parameter as a list, such as "3;13".
    std::vector<int> GetNumbers() const;

    const TutorialConfig& Row;
    float Value1;
    float Value2;
};

// Thrown by an action that lacks what it works on. The engine logs the text and goes on with the next step.
struct MissingTutorialTarget {
    std::string Text;
};

template <class T>
T& RequireTarget(T* target, std::string_view what) {
    if (!target)
        throw MissingTutorialTarget{"The tutorial found no " + std::string(what)};
    return *target;
}

// What each action of the table does when its step starts. A row whose action is not in it makes no step.
using TutorialActions = std::map<TutorialStepAction, std::function<TutorialWait(const TutorialStep&)>>;

// The actions of one topic. Binding a set in a level lets that level's tutorials use them; a later set may replace
// actions of an earlier one.
class ITutorialActionSet : public virtual Object {
public:
    virtual void AddTo(TutorialActions& actions) = 0;
};

} // namespace tillside
