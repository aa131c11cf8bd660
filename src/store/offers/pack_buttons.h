#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/elements/base_game_play_element.h"

namespace tillside {

class BaseButton;
class DoubleProgressData;
class GameBalanceConfigs;
class GameFlags;
class IInAppSystem;
class ITemporaryOffersSystem;
class Image;
class ImageWithPreloaderView;
class InApp;
class Text;

// The HUD button of one timed pack, whose in-app id is the element's id. It shows while the pack's offer runs, counts
// its time down, and opens the pack's window. Once hidden it follows the pack no more until the next level.
class PackMainWindowButton : public BaseGamePlayElement {
public:
    PackMainWindowButton();

    Event<> OnActivated;
    Event<> OnDeactivated;

    // The level's set-up, run by the offers panel.
    virtual void InitGameLogic();
    virtual void InitSceneObjects();

    virtual void Show();
    // After a purchase of the pack, or once its time is up.
    virtual void Hide();
    using BaseGamePlayElement::SetActive;
    void SetActive(bool value, ElementLook look) override;

protected:
    void OnPressedButton() override;
    virtual void EndTimer() { Hide(); }
    virtual void UpdateTimer();

    InApp* GetInApp() const { return _inApp; }
    void Follow(InApp& inApp);
    void Unfollow();
    void SetTimerText(double seconds);
    // The downloaded art of the pack's HUD button, if the pack has any.
    bool ShowHudArt(int inAppId);

    Inject<IInAppSystem> _inApps{this};
    Inject<GameBalanceConfigs> _balance{this};

private:
    OptionalRef<Text> _timer{this, "Timer"};
    OptionalRef<ImageWithPreloaderView> _art{this, "Art"};
    Handle<InApp> _inApp;
};

// The starter pack's button, with art of its own; it opens the starter window of its pack where there is one.
class StarterPackMainWindowButton final : public PackMainWindowButton {
public:
    void InitSceneObjects() override;

protected:
    void OnPressedButton() override;
};

// The button of one of the server's timed offers. The temporary offers give it its offer at each level start, so it
// takes no part in the level's own set-up of pack buttons.
class TemporaryOfferButtonUiView final : public PackMainWindowButton {
public:
    void InitGameLogic() override {}
    void InitSceneObjects() override {}

    using PackMainWindowButton::Init;
    // Takes the offer of this in-app id; hidden when it isn't running or has no art.
    void Init(int inAppId);
    bool HasOffer() const { return GetInApp() != nullptr; }

    void Show() override;
    void Hide() override;
    using PackMainWindowButton::SetActive;
    void SetActive(bool value, ElementLook look) override;

protected:
    void OnPressedButton() override;
    void UpdateTimer() override;

private:
    Inject<ITemporaryOffersSystem> _offers{this};
    Inject<GameFlags> _flags{this};
    DoubleProgressData* _countdown = nullptr;
};

// The HUD's list of timed offers. It sets up the pack buttons that it lists, shows itself while any of them shows,
// and with two or more can be opened to show up to a few of them at once.
class TimeOffersMiniPanel final : public BaseUIView, public IInitGameLogic, public IInitSceneObjects {
public:
    TimeOffersMiniPanel();

    void InitGameLogic() override;
    void InitSceneObjects() override;

    FIELDS(BaseUIView, _heightElement, _offsetY, _maxVisibleItems)

private:
    int CountShown() const;
    void RedrawList();
    void OnActivateOffer();
    void ShowList();
    void HideList();
    void ResizeList(float height);
    // The arrow follows the list's foot, so that it stands in the rail and not over the rooms beside it.
    void FollowFoot(float height);

    Ref<Node> _listTransform{this, "List"};
    OptionalRef<Node> _listBackgroundTransform{this, "Background"};
    Refs<PackMainWindowButton> _buttons{this, "List"};
    OptionalRef<BaseButton> _button{this, "Toggle"};
    OptionalRef<Image> _buttonIcon{this, "Toggle/Icon"};

    float _heightElement = 180;
    float _offsetY = 10;
    int _maxVisibleItems = 5;
    Tween _resize;
    Tween _follow;
};

} // namespace tillside
