#pragma once

#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class CharacterCard;
class GameBalanceConfigs;
class GameResources;
class ICharacterCardFactory;
class ICurrencySystem;
class IMath;
class ImageWithPreloaderView;
class ScrollView;
class Slider;
class WindowsSystem;

// A picture by its name when the game ships it, else the first remote one that holds the name; else none.
std::string ShippedOrRemote(const std::string& spriteName, const GameResources& resources,
                            const GameBalanceConfigs& balance);

// The list of the level's workers and managers, by which any kind of level's version of it is opened.
class BaseContactsWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)

    // Draws every card again, as after a card was promoted.
    virtual void UpdateCards() = 0;
};

// One card's details, by which any kind of level's version of them is opened.
class BaseContactInfoWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)
};

// A worker's or manager's card among the contacts: grey until it is owned, then with its level, its copies towards
// the next one, and a mark when it can be promoted.
class CharacterCardUI final : public UiView {
public:
    Event<CharacterCardUI&> OnPressed;

    void Init() override;
    void UpdateLocalization() override;

    void Show(const CharacterCard& card);
    void Redraw(bool forceShowActive);
    void RedrawAvatar();
    void Clear();
    void ClearGraphics();

    int GetTargetCardId() const { return _targetCardId; }
    const CharacterCard* GetCard() const { return _card; }
    BaseButton& GetButton() const { return *_button; }

    FIELDS(UiView, _targetCardId)

private:
    Inject<IMath> _math{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<GameResources> _resources{this};
    Inject<GameBalanceConfigs> _balance{this};

    Ref<Node> _activeContainer{this, "Active"};
    Ref<Node> _levelContainer{this, "Level"};
    Ref<Text> _qualityText{this, "Quality"};
    Ref<Text> _nameText{this, "Name"};
    Ref<Text> _levelText{this, "Level/Value"};
    Ref<Text> _progressText{this, "Progress/Value"};
    Ref<Slider> _progress{this, "Progress"};
    // Where a card not yet owned is found, in place of its progress.
    Ref<Text> _placeText{this, "Place"};
    Ref<ImageWithPreloaderView> _avatar{this, "Avatar"};
    Ref<Image> _frame{this, "CardFrame"};
    Ref<Image> _frameBack{this, "CardBack"};
    Ref<Image> _qualityCard{this, "QualityCard"};
    Ref<Node> _upgradeBadge{this, "UpgradeBadge"};
    Ref<BaseButton> _button{this, "Press"};

    int _targetCardId = 0;
    const CharacterCard* _card = nullptr;
    std::string _levelLabel;
};

// The main game's contacts: its managers, then its workers, each a card to open. A kind of level that adds to it
// derives from it.
class ContactsWindow : public BaseContactsWindow {
public:
    WINDOW(BaseContactsWindow)

    ContactsWindow();

    void Init() override;
    void ForceOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;
    // The card's tile of that id; none when no tile shows it.
    BaseButton* GetTutorialButton(int cardId) override;
    void UpdateCards() override;

protected:
    void OnOpened() override;
    void OnClosed() override;

    const Refs<CharacterCardUI>& GetTiles() const { return _tiles; }
    WindowsSystem& GetWindows() const { return *_windows; }

private:
    // Workers and managers alone are contacts; a card not yet owned opens nothing.
    const CharacterCard* FindListed(int cardId) const;
    void OnTilePressed(CharacterCardUI& tile);

    Inject<ICharacterCardFactory> _cards{this};
    Inject<WindowsSystem> _windows{this};

    Ref<ScrollView> _scroll{this, "List"};
    Ref<Node> _bottom{this, "Bottom"};
    Refs<CharacterCardUI> _tiles{this, "List"};
};

} // namespace tillside
