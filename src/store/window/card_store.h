#pragma once

#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "engine/text/text.h"
#include "store/window/store_window_group.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class CharacterCard;
class GameBalanceConfigs;
class GameParam;
class GameProgress;
class GameResources;
class ICharacterCardFactory;
class ICharacterCardSystem;
class ICurrencySystem;
class IMath;
class Image;
class ImageWithPreloaderView;
class Slider;
class CardStoreSystem;
class WindowsSystem;
struct StoreCardData;

// One offer of the card store: the character in the frame of its quality, its level and copies, and how many copies
// are left to buy. Pressed, it opens the buy window while one is left.
class CardStoreWindowItem final : public UiView {
public:
    CardStoreWindowItem();

    void Init() override;
    void UpdateLocalization() override;

    // The offer of this card, whose stock the card system keeps.
    void Show(const CharacterCard& card);
    void Redraw();
    // The copies left, and those owned against those that the next level needs.
    void Repaint();
    void RepaintProgress();

private:
    void OnPressedUpgrade();
    const StoreCardData* Offer() const;

    Inject<IMath> _math{this};
    Inject<GameResources> _resources{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<WindowsSystem> _windows{this};
    Inject<CardStoreSystem> _store{this};

    Ref<Node> _activeContainer{this, "Active"};
    Ref<Node> _inactiveContainer{this, "Inactive"};
    Ref<Text> _qualityText{this, "Quality"};
    Ref<Text> _nameText{this, "Name"};
    Ref<Text> _levelText{this, "Level/Value"};
    Ref<Text> _cardProgressText{this, "Progress/Value"};
    OptionalRef<Text> _badgeText{this, "Available"};
    Ref<ImageWithPreloaderView> _icon{this, "Avatar"};
    Ref<Image> _frameImage{this, "CardFrame"};
    Ref<Image> _frameBackImage{this, "CardBack"};
    Ref<Image> _qualityCardImage{this, "QualityCard"};
    Ref<Slider> _progressImage{this, "Progress"};
    OptionalRef<BaseButton> _button{this, "Press"};

    const CharacterCard* _card = nullptr;
    std::string _availableStr;
};

// The card store's section of a store: an item for each offer that the card system has drawn, and the time until it
// draws new ones, where it ever does.
class CardStoreWindowGroup final : public BaseStoreWindowGroup {
public:
    CardStoreWindowGroup();

    void Init() override;
    void UpdateLocalization() override;
    void Redraw() override;
    void Clear() override;

    void Hide();
    void RepaintTimer();

    FIELDS(BaseStoreWindowGroup, _timeColor)

private:
    Inject<ICharacterCardSystem> _cardSystem{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<CardStoreSystem> _store{this};

    Ref<Text> _titleText{this, "Title"};
    Ref<Text> _progressText{this, "Progress"};
    // Hex, without "#".
    std::string _timeColor;

    std::vector<Handle<CardStoreWindowItem>> _items;
    GameProgress* _timer = nullptr;
    std::string _progressStr;
};

// Sells one copy of an offer's card at a time, for tokens, and closes once the last one is bought.
class CardStoreWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)
    CardStoreWindow();

    void Init() override;
    void UpdateLocalization() override;
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void Close() override;

private:
    void RepaintText();
    void RepaintButton();
    void ClickBuy();

    Inject<ICurrencySystem> _currencies{this};
    Inject<ICharacterCardFactory> _cards{this};
    Inject<CardStoreSystem> _store{this};

    Ref<CardStoreWindowItem> _item{this, "Item"};
    Ref<BaseButton> _button{this, "Buy"};
    Ref<Text> _textLabel{this, "Label"};
    Ref<Text> _textCount{this, "Count"};

    std::string _labelStr;
    std::string _availableStr;
    StoreCardData* _itemData = nullptr;
    const CharacterCard* _characterCard = nullptr;
    Handle<CardStoreWindowItem> _storeItem;
    GameParam* _tokens = nullptr;
};

} // namespace tillside
