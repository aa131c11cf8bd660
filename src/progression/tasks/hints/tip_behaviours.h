/*
 * Declares the hints that consist of one text by the task's card. The base finds the card and
 * shows the tip, while each derived class supplies only the words through Compose. Compose is
 * private, so it is reached through Start, which stores the task before Compose reads it.
 */
#pragma once

#include "engine/container/inject.h"
#include "progression/tasks/hints/base_task_tutorial_behaviour.h"

#include <optional>
#include <string>

namespace tillside {

class IItemsFactory;
class TaskWindowBase;
class WindowsSystem;

// A hint that is one tip by the task's card. It is over as soon as it is shown.
class TipTaskBehaviour : public BaseTaskTutorialBehaviour {
public:
    // Defined in the source file, where WindowsSystem is a complete type; here it is only
    // declared.
    TipTaskBehaviour();

    bool Start(const GameTask& task) override;

private:
    // Nothing for no tip.
    virtual std::optional<std::string> Compose(const TaskWindowBase& list) const = 0;

    // Gives access to both the window with the cards and the one that shows the tip.
    Inject<WindowsSystem> _windows{this};
};

class CollectCurrencyTaskBehaviour final : public TipTaskBehaviour {
    std::optional<std::string> Compose(const TaskWindowBase& list) const override;
};

class SpendCurrencyTaskBehaviour final : public TipTaskBehaviour {
    std::optional<std::string> Compose(const TaskWindowBase& list) const override;
};

class ReachAllItemsTaskBehaviour final : public TipTaskBehaviour {
    std::optional<std::string> Compose(const TaskWindowBase& list) const override;
};

class ServeVisitorsTaskBehaviour final : public TipTaskBehaviour {
    std::optional<std::string> Compose(const TaskWindowBase& list) const override;
};

class SellProductTaskBehaviour final : public TipTaskBehaviour {
public:
    SellProductTaskBehaviour();

private:
    std::optional<std::string> Compose(const TaskWindowBase& list) const override;

    // Asked whether the task's item exists before its name is put into the text.
    Inject<IItemsFactory> _items{this};
};

} // namespace tillside
