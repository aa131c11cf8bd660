#pragma once

#include "engine/container/inject.h"
#include "progression/tutorial/tutorial_step.h"

namespace tillside {

class CashTipsSystem;
class GameCamera;
class ICurrencySystem;
class IItemViews;
class IItemsFactory;
class ItemBubbleFactory;
class ItemsCardSystem;
class LevelViewConfig;
class TutorialPointer;
class WindowsSystem;

// The actions about the rooms: their bubbles, stations, levels and cards, and the tips on the counter.
class RoomActions final : public ITutorialActionSet {
public:
    RoomActions();

    void AddTo(TutorialActions& actions) override;

private:
    TutorialWait FocusOnItem(const TutorialStep& step);
    TutorialWait FocusOnItemStation(const TutorialStep& step);
    TutorialWait AwaitReachItemLevel(const TutorialStep& step);
    TutorialWait SpawnCashTipsWithFocus(const TutorialStep& step);
    // Makes the first room's next card upgrade affordable.
    TutorialWait AddItemCards(const TutorialStep& step);

    Inject<TutorialPointer> _pointer{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameCamera> _camera{this};
    Inject<LevelViewConfig> _levelView{this};
    Inject<IItemsFactory> _items{this};
    Inject<IItemViews> _itemViews{this};
    Inject<ItemBubbleFactory> _bubbles{this};
    Inject<ICurrencySystem> _currencies{this};
    InjectOptional<CashTipsSystem> _cashTips{this};
    InjectOptional<ItemsCardSystem> _itemCards{this};
};

} // namespace tillside
