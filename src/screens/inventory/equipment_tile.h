#pragma once

#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "screens/cards/quality_frame.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameResources;
class IInventorySystem;
class InventoryItem;

// The picture of a piece of equipment, with its level, in the colours of its quality.
class EquipmentTile final : public BaseUIView {
public:
    EquipmentTile();

    // Null draws an empty tile.
    void Show(const InventoryItem* item);

private:
    Inject<IInventorySystem> _inventory{this};
    Inject<GameResources> _resources{this};
    Ref<Image> _icon{this, "Piece"};
    Ref<QualityFrame> _frame{this, "QualityFrame"};
    Ref<Image> _levelBack{this, "LevelBack"};
    Ref<Text> _levelText{this, "Level"};
};

// The name of a piece's quality in the player's language.
std::string QualityNameOf(const InventoryItem& item);

} // namespace tillside
