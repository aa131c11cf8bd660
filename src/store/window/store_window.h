#pragma once

#include "core/tools/swipe_listener.h"
#include "core/vocabulary/badge_notification_type.h"
#include "engine/canvas/pointer.h"
#include "engine/tween/tween.h"
#include "screens/ports/store_tabs.h"
#include "store/window/base_store_window.h"
#include "store/window/main_store_group.h"
#include "ui/tabs/window_navigation_button.h"

#include <span>

namespace tillside {

class BaseStoreItemUI;
class CustomStoreItemWithTimerUi;
class GameBalanceConfigs;
class IBadgeFactory;
class WindowsSystem;

// The store: tabs that lie side by side in its node "Tabs", and are changed by their buttons or by a swipe.
class StoreWindow final : public BaseStoreWindow, public IStoreWindow, public IDragHandler {
public:
    WINDOW(BaseStoreWindow, IStoreWindow)
    StoreWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void Tick(float deltaTime) override;
    void ResetGameLogic() override;
    // The buy button of the card that sells this in-app.
    BaseButton* GetTutorialButton(int id) override;

    void FocusOnGroup(GameParamType type, bool withoutAnimation = false) override;
    void FocusOnGroup(GameParamType type, Callback<> callback, bool withoutAnimation) override;
    void FocusStoreGroup(GameParamType mainGroupType, GameParamType type) override;
    void RedrawGroup(GameParamType groupType) override;
    void ChangeSwipeListenerState(bool enabled) override;

    // It takes the drags that the lists leave, so that a swipe which begins on a button doesn't press it.
    void OnDrag(const PointerEvent&) override {}

private:
    struct FocusRequest {
        GameParamType Type;
        Callback<> OnDone;
        bool WithoutAnimation;
    };

    void OnOpened() override;

    // The cards.
    void BindCharacterPacks();
    void SortCharacterPacks();
    void OnPurchased();
    void UpdateBadges(std::span<const BadgeNotificationType> badges);

    // The tabs. A look-up gives null for a key that none has.
    MainStoreGroup* FindTab(GameParamType type) const;
    WindowNavigationButton* FindNavButton(GameParamType type) const;
    WindowNavigationButton* FindFirstShownNavButton() const;
    void LayOutTabs();
    void SetActiveNavButton(GameParamType type);
    void ScrollTo(const MainStoreGroup& tab, bool withoutAnimation);
    void OnScrolled();
    void OnSwipe(Vec2 direction);
    void OnTabEmptied(GameParamType type);

    Inject<IBadgeFactory> _badges{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameBalanceConfigs> _balance{this};

    Ref<Node> _container{this, "Tabs"};
    Refs<MainStoreGroup> _mainGroups{this, "Tabs"};
    Refs<WindowNavigationButton> _navButtons{this, "."};
    std::vector<BaseStoreItemUI*> _baseItems;
    std::vector<CustomStoreItemWithTimerUi*> _customStoreItemsWithTimer;

    SwipeListener _swipeListener;
    Handle<WindowNavigationButton> _currentSelectedButton;
    // One that was made before the window had opened.
    std::optional<FocusRequest> _pendingFocus;
    Tween _scroll;
    // A scroll that takes over from another one answers for both.
    std::vector<Callback<>> _afterScroll;
    float _secondsSinceTick = 0;
    bool _opened = false;
};

} // namespace tillside
