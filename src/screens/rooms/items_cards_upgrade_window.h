#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class IItemsFactory;
class ItemCard;
class ItemsCardSystem;
class ItemsCardsUpgradeWindowItem;
class ScrollView;

// Lists the cards of the rooms: first those of this location, then those of the others.
class ItemsCardsUpgradeWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    ItemsCardsUpgradeWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;
    // The button of the first card.
    BaseButton* GetTutorialButton(int) override;

private:
    void OnOpened() override;
    void InitItemsCards();
    void RedrawItems();

    Inject<ItemsCardSystem> _cardSystem{this};
    Inject<IItemsFactory> _items{this};
    Inject<GameFlags> _flags{this};

    Ref<ScrollView> _list{this, "List"};
    Ref<Node> _allItemsTitle{this, "OtherLocations"};
    std::vector<Handle<ItemsCardsUpgradeWindowItem>> _entries;
    std::vector<ItemCard*> _cards;
};

} // namespace tillside
