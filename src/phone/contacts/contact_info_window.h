#pragma once

#include "engine/container/inject.h"
#include "engine/tween/tween.h"
#include "phone/contacts/contacts_window.h"

#include <string_view>

namespace tillside {

class AnimatedAvatarView;
class ICharacterCardSystem;
class IBadgeFactory;
class IBoostSystem;

// What one kind of level draws and allows otherwise on a card's window; the defaults are the main game's.
struct ContactCardRules {
    // The sprite tags of the coins beside the bonus and of the tokens on the price.
    std::string_view Coins = "soft";
    std::string_view Tokens = "tokens";
    // The bonus now is the boost's own value; else the boost's factor times the card's level.
    bool BonusFromBoost = false;
    // A card that needs no copies has its bar full; else empty.
    bool FullBarWithoutCopies = false;
    // From a card outside the arrows' list the next arrow leads to the list's first card; else nowhere.
    bool StepsInFromOutside = true;
    // A promotion recounts the collection's badge too.
    bool RecountsCollection = true;
    // The gallery opens on the card's character; else on all the level's photos.
    bool GalleryByCharacter = true;
};

// One worker's or manager's card in full: who she is, what she earns, and a promotion paid with copies of her card and
// tokens. The arrows step through the owned cards; her chat and her photos are a press away. The quality, the moving
// avatar and its button are left out where a level's template has none.
class ContactInfoWindow : public BaseContactInfoWindow {
public:
    WINDOW(BaseContactInfoWindow)

    ContactInfoWindow();
    explicit ContactInfoWindow(ContactCardRules rules);

    void Init() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;
    // The promote button, whatever is asked.
    BaseButton* GetTutorialButton(int) override { return &*_promote; }

    const CharacterCard* GetShownCard() const { return _card; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void ShowCard(const CharacterCard& card);
    void DrawCharacterInfo();
    void DrawAvatar();
    void ClearAvatar();
    void Redraw();
    void RedrawBonus();
    // Both are checked again at the press: the tokens may have gone since the last redraw.
    void OnPromotePressed();
    void Step(int by);
    void OnChatPressed();
    void OnGalleryPressed();
    void OnAvatarPressed();
    void OnViewerClosed(BaseWindow& viewer);

    Inject<GameResources> _resources{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<IMath> _math{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<ICharacterCardSystem> _cardSystem{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IBoostSystem> _boosts{this};

    Ref<Text> _name{this, "Ribbon/Title"};
    Ref<Text> _bonus{this, "Bonus"};
    OptionalRef<Text> _quality{this, "Quality"};
    Ref<Text> _level{this, "LevelText"};
    Ref<Text> _progressText{this, "Progress/Value"};
    Ref<Text> _age{this, "Age"};
    Ref<Text> _preferences{this, "Preferences"};
    Ref<Text> _promoteTip{this, "PromoteTip"};
    Ref<Node> _bottom{this, "Bottom"};
    Ref<Node> _levelUp{this, "LevelUp"};
    Ref<BaseButton> _promote{this, "Promote"};
    Ref<BaseButton> _left{this, "Left"};
    Ref<BaseButton> _right{this, "Right"};
    Ref<BaseButton> _chat{this, "OpenChat"};
    Ref<BaseButton> _gallery{this, "OpenGallery"};
    OptionalRef<BaseButton> _avatarButton{this, "AvatarButton"};
    Ref<Slider> _progress{this, "Progress"};
    Ref<ImageWithPreloaderView> _avatar{this, "Avatar"};
    OptionalRef<AnimatedAvatarView> _animatedAvatar{this, "AnimatedAvatar"};
    Ref<Image> _frame{this, "CardFrame"};
    Ref<Image> _frameBack{this, "CardBack"};

    ContactCardRules _rules;
    const CharacterCard* _card = nullptr;
    std::vector<const CharacterCard*> _stepList;
    int _index = -1;
    bool _refreshOnClose = true;
    Tween _avatarFade;
    std::string _ageLabel;
    std::string _preferencesLabel;
};

} // namespace tillside
