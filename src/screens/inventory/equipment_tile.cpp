#include "screens/inventory/equipment_tile.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/inventory/inventory_system.h"
#include "engine/base/strings.h"
#include "screens/cards/card_looks.h"

#include <algorithm>
#include <array>

namespace tillside {

REGISTER_COMPONENT(EquipmentTile);

EquipmentTile::EquipmentTile() = default;

void EquipmentTile::Show(const InventoryItem* item) {
    _frame->SetQuality(item ? ToQuality(item->Config.Quality) : Quality::Common);
    _levelBack->SetColor(_frame->GetFrontColor());

    const Sprite picture = item ? _resources->GetSprite(item->Config.SpriteName) : Sprite();
    _icon->SetSprite(picture);
    _icon->SetActive(static_cast<bool>(picture));
    _levelBack->SetActive(item != nullptr);
    if (item)
        _levelText->SetText(PrettyPrint::ToCountString(_inventory->GetItemLevel(*item)));
}

// Where a language's quality words agree with a noun, the piece's name says its gender, and the word takes that form:
// "Редкая кепка", but "Редкий фартук".
std::string QualityNameOf(const InventoryItem& item) {
    const Quality quality = ToQuality(item.Config.Quality);
    static constexpr std::array<std::string_view, 5> Genders{"m", "f", "n", "mpl", "fpl"};
    const std::string gender = PrettyPrint::ToLocalized(item.Config.NameToken + "_GENDER");
    if (quality == Quality::None || std::ranges::find(Genders, gender) == Genders.end())
        return QualityName(quality);
    return PrettyPrint::ToLocalized(ToUpper(EnumName(quality)) + "_" + ToUpper(gender));
}

} // namespace tillside
