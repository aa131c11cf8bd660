#pragma once

#include "core/vocabulary/places.h"
#include "engine/base/task.h"
#include "store/ports/store_windows.h"
#include "store/purchases/in_app_system.h"
#include "ui/buttons/waiting_base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class GameBalanceConfigs;
class DoubleProgressData;
class GameFlags;
class GameResources;
class IResourceBubbles;
class ImageWithPreloaderView;
class ITemporaryOffersSystem;
class RewardView;
class Text;
class VideoPlayerUiView;
class WindowsSystem;
struct LevelTables;
struct RemoteSpriteConfig;

// A window that sells one pack: its art, its rewards, its price and its countdown. It grants the pack in the callback
// of the purchase that it started, also when it has closed since, and only redraws when it hears of another purchase.
// While it shows a pack, or waits in the queue with one, it refuses any other.
class BasePackWindow : public BaseWindow, public IInAppAvailableListener {
public:
    WINDOW(BaseWindow)
    BasePackWindow();

    int GetId() const { return _id; }

    void Init() override;
    void UpdateLocalization() override;
    void Close() override;
    void OnInAppAvailable() override { RedrawPurchaseButton(); }

protected:
    // Takes the pack of this id, unless the window holds another; false when it can't.
    bool TakePack(int id);
    // The answer of CanOpen: a yes holds the pack until the window closes.
    bool HoldPack(bool willOpen);
    void ListenToPurchases();
    InApp* GetInApp() const { return _inApp; }
    ImageWithPreloaderView& GetArt() const { return *_imageWithPreloader; }
    const RemoteSpriteConfig* FindArt() const;

    virtual void OnPressedBuy();
    virtual void Repaint();
    void RedrawPurchaseButton();
    virtual GetRewardPlace GetGrantPlace() const { return GetRewardPlace::OfferPack; }
    // The key of the title, by default the pack's own.
    virtual std::string GetTitleToken() const;
    // Follows the record's own countdown.
    void UpdateTimer();
    void SetTimerText(double seconds);

private:
    void OnPurchased(int id, bool result);
    void Grant(InApp& bought);
    std::string DescribeReward(const Reward& reward) const;
    // The art's video, where there is one, plays over its picture.
    void TrySetAnimatedBack(const RemoteSpriteConfig* art);
    // One that doesn't come or doesn't play leaves the picture alone, without a preloader over it.
    Task<> PlayFilm(std::string endPoint);

    Inject<IInAppSystem> _inApps{this};
    Inject<IInAppRewardSystem> _rewards{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
    Inject<LevelTables> _tables{this};
    Inject<WindowsSystem> _windows{this};
    Ref<Text> _title{this, "Title"};
    Ref<Text> _timer{this, "Timer"};
    OptionalRef<Text> _rewardsTitleText{this, "RewardsTitle"};
    OptionalRef<Text> _rewardsText{this, "Rewards"};
    Ref<WaitingBaseButton> _button{this, "Buy"};
    Ref<ImageWithPreloaderView> _imageWithPreloader{this, "Art"};
    OptionalRef<VideoPlayerUiView> _videoPlayerUiView{this, "Video"};

    int _id = -1;
    InApp* _inApp = nullptr;
    // Counts the films asked for, so that only the latest one hides the view when it fails.
    int _filmRequest = 0;
    // From the moment that the window said yes to a pack until it has closed.
    bool _holdsPack = false;
};

// Any offer pack, by its in-app id.
class OfferPackWindow : public BasePackWindow {
public:
    WINDOW(BasePackWindow)

    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void ForceOpen(const WindowParams& params) override;
    void Close() override;

protected:
    // The id that the window's callers passed.
    virtual const OfferPackParams* FindParams(const WindowParams& params) const;

private:
    void Listen();

    Inject<GameFlags> _flags{this};
    Ref<Node> _timerContainer{this, "TimerContainer"};
};

// The same, opened over the window that it is offered from.
class OverStuckOfferPackWindow final : public OfferPackWindow {
public:
    WINDOW(OfferPackWindow)

private:
    const OfferPackParams* FindParams(const WindowParams& params) const override;
};

// One of the server's timed offers, which it sells while the offer runs.
class TemporaryOfferWindow final : public BasePackWindow {
public:
    WINDOW(BasePackWindow)

    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;

private:
    void Repaint() override;
    void UpdateOfferTimer();

    Inject<GameFlags> _flags{this};
    Inject<ITemporaryOffersSystem> _offers{this};
    DoubleProgressData* _countdown = nullptr;
};

// The starter pack of the id that its scene gives it, with a line of its own for each reward.
class StarterPackWindow final : public BasePackWindow {
public:
    WINDOW(BasePackWindow)

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;

    FIELDS(BasePackWindow, _packId, _titleToken)

private:
    void Repaint() override;
    GetRewardPlace GetGrantPlace() const override { return GetRewardPlace::StarterPack; }
    std::string GetTitleToken() const override;
    std::string GetCardsTitle(const Reward& reward) const;

    Inject<GameFlags> _flags{this};
    Inject<LevelTables> _tables{this};
    Refs<RewardView> _rewards{this, "."};
    int _packId = -1;
    // A title of the scene's own, such as an event's for the same pack; empty for the pack's.
    std::string _titleToken;
};

} // namespace tillside
