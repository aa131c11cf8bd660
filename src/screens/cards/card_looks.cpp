#include "screens/cards/card_looks.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"

namespace tillside {

std::string CharacterName(int cardId) {
    return PrettyPrint::ToLocalized("CHARACTER_NAME_" + std::to_string(cardId));
}

std::string QualityName(Quality quality) {
    return quality == Quality::None ? "" : PrettyPrint::ToLocalized(ToUpper(EnumName(quality)));
}

std::string AvatarNameOf(const CharacterCard& card, const GameResources& resources) {
    if (card.IsOwned() && card.GetConfig().IsAnimatedAvatar) {
        const CharacterViewSetup* setup = resources.GetCharacterViewSetup(card.GetConfig().Skin);
        if (setup && !setup->AnimAvatarPreviewName.empty())
            return setup->AnimAvatarPreviewName;
    }
    return "Character_" + std::to_string(card.GetId());
}

std::string QualityIconName(Quality quality) {
    return ToLower(EnumName(quality)) + "_card";
}

void DrawCardFrames(Image& frame, Image& back, Quality quality, const GameResources& resources) {
    frame.SetSprite(resources.GetSprite(QualityIconName(quality) + "_frame"));
    back.SetSprite(resources.GetSprite(QualityIconName(quality) + "_back"));
}

} // namespace tillside
