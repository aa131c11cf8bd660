#pragma once

#include "ui/windows/base_window.h"

namespace tillside {

class GameFlags;
class IItemsFactory;
class ItemCard;
class ItemsCardSystem;
class ItemsCardsUpgradeWindowItem;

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

    Ref<Node> _allItemsTitle{this, "OtherLocations"};
    Refs<ItemsCardsUpgradeWindowItem> _entries{this, "List"};
    std::vector<ItemCard*> _cards;
};

} // namespace tillside
