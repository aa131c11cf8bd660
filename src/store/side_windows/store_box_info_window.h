#pragma once

#include "engine/text/text.h"
#include "ui/windows/base_window.h"

namespace tillside {

struct BoxConfig;
struct LevelTables;

// One line of a box's odds: what can come, and how likely it is.
class BoxChanceView final : public BaseUIView {
public:
    void Show(std::string_view caption, float percent);

private:
    Ref<Text> _caption{this, "Name"};
    Ref<Text> _chance{this, "Chance"};
};

// Tells what a box can hold. It is opened with the box's GameParamType, or with the name of that.
class StoreBoxInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)
    StoreBoxInfoWindow();

    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;

private:
    const BoxConfig* FindBox(const WindowParams& params) const;
    void DrawEquipment(const BoxConfig& box);
    void DrawCharacterCards(const BoxConfig& box);

    Inject<LevelTables> _tables{this};
    Ref<Text> _title{this, "Title"};
    Ref<Text> _tokens{this, "Tokens"};
    Ref<Text> _itemCards{this, "ItemCards"};
    Ref<BoxChanceView> _itemCommonRow{this, "CommonItem"};
    Ref<BoxChanceView> _itemRareRow{this, "RareItem"};
    Ref<BoxChanceView> _itemEpicRow{this, "EpicItem"};
    Ref<BoxChanceView> _itemLegendaryRow{this, "LegendaryItem"};
    Ref<BoxChanceView> _characterCommonRow{this, "CommonCards"};
    Ref<BoxChanceView> _characterRareRow{this, "RareCards"};
    Ref<BoxChanceView> _characterEpicRow{this, "EpicCards"};
};

} // namespace tillside
