#pragma once

#include "engine/tween/tween.h"
#include "phone/contacts/contacts_window.h"

namespace tillside {

class CharacterCard;
class IBadgeFactory;
class IBoostSystem;
class ICharacterCardSystem;

// An event's contacts: its workers and managers, and what the owned ones add to every stall's takings. The same in
// both templates; each level's services fill it.
class EventContactsWindow : public BaseContactsWindow {
public:
    WINDOW(BaseContactsWindow)

    EventContactsWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void ForceOpen(const WindowParams& params) override;
    void Close() override;
    // The tile of that card; none when no tile shows it.
    BaseButton* GetTutorialButton(int cardId) override;
    void UpdateCards() override;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    const CharacterCard* FindListed(int cardId) const;
    void OnTilePressed(CharacterCardUI& tile);

    Inject<ICharacterCardFactory> _cards{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IBoostSystem> _boosts{this};

    Ref<Text> _bonusText{this, "Bonus"};
    Ref<Text> _tipText{this, "Tip"};
    Ref<ScrollView> _scroll{this, "List"};
    Ref<Node> _bottom{this, "Bottom"};
    Refs<CharacterCardUI> _tiles{this, "List"};
    std::string _bonusLabel;
};

// One card of an event in full, promoted with the event's tokens; the arrows step through the owned cards, and its
// gallery shows all of the event's photos.
class EventContactInfoWindow : public BaseContactInfoWindow {
public:
    WINDOW(BaseContactInfoWindow)

    EventContactInfoWindow();

    void Init() override;
    void UpdateLocalization() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    BaseButton* GetTutorialButton(int) override { return &*_promote; }

    const CharacterCard* GetShownCard() const { return _card; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void SetCharacterCard(const CharacterCard& card);
    void DrawAvatar();
    void DrawCharacterInfo();
    void Redraw();
    void RedrawBonus();
    void OnPromotePressed();
    void Step(int by);
    void OnChatPressed();
    void OnGalleryPressed();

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
    Ref<Slider> _progress{this, "Progress"};
    Ref<ImageWithPreloaderView> _avatar{this, "Avatar"};
    Ref<Image> _frame{this, "CardFrame"};
    Ref<Image> _frameBack{this, "CardBack"};

    const CharacterCard* _card = nullptr;
    std::vector<const CharacterCard*> _availableCards;
    // -1 for a card outside the list, such as one not yet owned, opened by its look.
    int _cardIndex = -1;
    bool _openCharacterList = true;
    Tween _avatarFade;
    std::string _ageLabel;
    std::string _preferencesLabel;
};

class Event1ContactsWindow final : public EventContactsWindow {
public:
    WINDOW(EventContactsWindow)
};

class Event1ContactInfoWindow final : public EventContactInfoWindow {
public:
    WINDOW(EventContactInfoWindow)
};

class Event2ContactsWindow final : public EventContactsWindow {
public:
    WINDOW(EventContactsWindow)
};

class Event2ContactInfoWindow final : public EventContactInfoWindow {
public:
    WINDOW(EventContactInfoWindow)
};

} // namespace tillside
