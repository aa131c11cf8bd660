#pragma once

#include "core/vocabulary/quality.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameResources;
class IInventorySystem;
class InventoryItem;

// The colours of one quality of equipment.
struct InventoryQualityViewConfig {
    InventoryItemQuality Quality{};
    Color FrontColor;
    Color BackColor;

    RECORD(Quality, FrontColor, BackColor)
};

// The picture of a piece of equipment, with its level, in the colours of its quality.
class EquipmentTile final : public BaseUIView {
public:
    EquipmentTile();

    // Null draws an empty tile.
    void Show(const InventoryItem* item);

    FIELDS(BaseUIView, _qualityConfigs)

private:
    // The first stands in for a quality that has none.
    const InventoryQualityViewConfig& GetViewConfigWithQuality(InventoryItemQuality quality) const;

    Inject<IInventorySystem> _inventory{this};
    Inject<GameResources> _resources{this};
    Ref<Image> _icon{this, "Piece"};
    Ref<Image> _frame{this, "TileFrame"};
    Ref<Image> _back{this, "TileBack"};
    Ref<Image> _levelBack{this, "LevelBack"};
    Ref<Text> _levelText{this, "Level"};
    std::vector<InventoryQualityViewConfig> _qualityConfigs;
};

// The name of a piece's quality in the player's language.
std::string QualityNameOf(const InventoryItem& item);

} // namespace tillside
