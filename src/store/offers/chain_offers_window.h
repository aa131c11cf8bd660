#pragma once

#include "core/scene/base_view.h"
#include "core/vocabulary/game_flag.h"
#include "core/vocabulary/reward.h"
#include "engine/base/event.h"
#include "engine/container/inject.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/ref.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/windows/base_window.h"

namespace tillside {

class BaseButton;
class ChainOffersSystem;
class DoubleProgressData;
class GameFlags;
class GameResources;
class IChainOffersSystem;
class IResourceBubbles;
class Image;
class ScrollView;
class Text;
class TextMessageFactory;
struct ChainOfferData;

// One reward of a step: its picture and its amount.
class ChainOfferRewardUiView final : public BaseUIView {
public:
    void ShowReward(const Reward& reward, Sprite rewardImage);
    void HideReward() { SetActive(false); }

private:
    Ref<Image> _rewardImage{this, "Picture"};
    Ref<Text> _rewardAmountText{this, "Amount"};
};

// One step of the chain: its rewards, and a button with its price, or a mark once it is taken.
class ChainOfferItemUiView final : public BaseView {
public:
    Event<ChainOfferItemUiView&> OnButtonClicked;

    void Init() override;
    void Show(const ChainOfferData& data, bool isLastOffer, bool isLocked);
    void Redraw(bool isLocked);
    void Hide();

    const ChainOfferData* GetData() const { return _data; }
    BaseButton& GetButton() const { return *_button; }

private:
    void OnPressed();
    std::string ButtonText(bool isLocked) const;

    Inject<GameResources> _resources{this};
    Inject<IChainOffersSystem> _chainOffers{this};

    Refs<ChainOfferRewardUiView> _rewardUiViews{this, "Rewards"};
    Ref<BaseButton> _button{this, "Take"};
    Ref<Node> _obtainedContainer{this, "Obtained"};
    Ref<Node> _arrowContainer{this, "Arrow"};
    const ChainOfferData* _data = nullptr;
};

// The steps of the running chain offer, in order, with the time that it has left.
class ChainOffersWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;

private:
    void Redraw();
    void UpdateTimer();
    void OnStepClicked(ChainOfferItemUiView& view);
    void OnStepTaken(const ChainOfferData& step);
    void OnPurchased(int id, bool result);

    Inject<IChainOffersSystem> _chainOffersSystem{this};
    Inject<TextMessageFactory> _messageFactory{this};
    Inject<IResourceBubbles> _resourceBubbleFactory{this};
    Inject<GameResources> _resources{this};

    Ref<Text> _titleText{this, "Title"};
    Ref<Text> _timerText{this, "Timer"};
    Ref<ScrollView> _scrollRect{this, "Steps"};
    Refs<ChainOfferItemUiView> _itemUiViews{this, "Steps"};
    Ref<Image> _bannerImage{this, "Banner"};
    OptionalRef<Node> _preloader{this, "BannerPreloader"};

    DoubleProgressData* _offerProgress = nullptr;
    std::string _needToBuyPreviousStr;
};

// The HUD's button of the chain offer: its icon and the time that it has left. It shows while a step is left to take
// and the offer runs.
class ChainOfferMainButton final : public BaseGamePlayElement {
public:
    ChainOfferMainButton();

    Event<> OnActivated;
    Event<> OnDeactivated;

    // By the chain offers, once the scene is there.
    void InitGameLogic();
    void InitSceneObjects();
    void Show();
    void Hide();
    using BaseGamePlayElement::SetActive;
    void SetActive(bool value, ElementLook look) override;

protected:
    void OnPressedButton() override;

private:
    void SetUp();
    void UpdateTimer();
    void OnFlagSet(GameFlag flag);
    bool MayShow() const;

    Inject<GameFlags> _flags{this};
    // Only the main game has chain offers.
    InjectOptional<ChainOffersSystem> _chainOffersSystem{this};
    Inject<GameResources> _resources{this};

    Ref<Text> _timer{this, "Timer"};
    Ref<Image> _image{this, "Icon"};
    DoubleProgressData* _doubleProgressData = nullptr;
};

} // namespace tillside
