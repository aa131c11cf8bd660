/*
 * Builds the localization tokens and sprite names for characters and qualities, so that screens
 * don't put them together by themselves. The names follow fixed patterns, which the texts and the
 * sprites have to match.
 */
#include "screens/cards/card_looks.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"

#include <algorithm>
#include <array>

namespace tillside {

namespace {

std::string CharacterNameToken(int cardId) {
    return "CHARACTER_NAME_" + std::to_string(cardId);
}

} // namespace

std::string CharacterName(int cardId) {
    return PrettyPrint::ToLocalized(CharacterNameToken(cardId));
}

std::string QualityName(Quality quality) {
    return quality == Quality::None ? "" : PrettyPrint::ToLocalized(ToUpper(EnumName(quality)));
}

// "Редкая кепка", but "Редкий фартук"; "Эпическая Фрея", but "Эпический Капитан Олаф".
std::string QualityNameBeside(Quality quality, std::string_view nameToken) {
    static constexpr std::array<std::string_view, 5> Genders{"m", "f", "n", "mpl", "fpl"};
    // A name without a gender text needs no special case: whatever comes back for its token, if it
    // isn't one of the five forms, leads to the plain word.
    const std::string gender = PrettyPrint::ToLocalized(std::string(nameToken) + "_GENDER");
    if (quality == Quality::None || std::ranges::find(Genders, gender) == Genders.end())
        return QualityName(quality);
    // For an Epic card whose name has the gender "f", the token is "EPIC_F".
    return PrettyPrint::ToLocalized(ToUpper(EnumName(quality)) + "_" + ToUpper(gender));
}

std::string QualityNameOf(const CharacterCard& card) {
    return QualityNameBeside(card.GetConfig().Quality, CharacterNameToken(card.GetId()));
}

std::string AvatarNameOf(const CharacterCard& card, const GameResources& resources) {
    // Both conditions have to hold, and the setup must name a preview; otherwise card 7 gets
    // "Character_7".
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

// The layers extend the icon's name: Rare takes "rare_card_frame" and "rare_card_back". Renaming
// the icons therefore renames these too.
void DrawCardFrames(Image& frame, Image& back, Quality quality, const GameResources& resources) {
    frame.SetSprite(resources.GetSprite(QualityIconName(quality) + "_frame"));
    back.SetSprite(resources.GetSprite(QualityIconName(quality) + "_back"));
}

} // namespace tillside
