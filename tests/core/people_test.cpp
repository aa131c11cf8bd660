/*
 * Tries the game's own character data on real skeletons. One figure is dressed in the front and
 * back of each look, has to play three animations, and then puts on each default and optional
 * item. A second test asks for the portraits of the cards.
 */
#include "core/resources/game_resources.h"
#include "engine/skeleton/skeleton.h"
#include "support/engine/engine_test.h"

namespace tillside {
namespace {

using People = EngineTest;

// The figure needs its data set beforehand, because the failure message reads the name from it.
// Reading the slot back shows whether the attachment really arrived.
void ExpectWearable(Skeleton& figure, const SkeletonItemConfig& item) {
    for (const AttachmentConfig& piece : item.Attachments) {
        figure.SetAttachment(piece.SlotName, piece.Attachment);
        EXPECT_EQ(figure.GetAttachment(piece.SlotName), piece.Attachment) << figure.GetData().GetName();
    }
}

TEST_F(People, EveryLookAndPieceOfEquipmentCanBeWornOnBothSides) {
    const GameResources resources;
    Skeleton& figure = *Show("<Skeleton/>").Get<Skeleton>();
    for (const CharacterSkin character : EnumValues<CharacterSkin>()) {
        const CharacterViewSetup* setup = resources.GetCharacterViewSetup(character);
        // A character without a setup is passed over and not failed; the check after the loops
        // catches the case where all were passed over.
        if (!setup)
            continue;
        for (const CharacterSkinConfig& look : setup->CharacterSkins) {
            for (const std::string& side : {look.SkeletonFront, look.SkeletonBack}) {
                figure.SetData(SkeletonData::Get(side), look.Worn());
                EXPECT_TRUE(figure.Play("idle") && figure.Play("walk") && figure.Play("work")) << side;
                for (const CharacterViewBodyConfig& part : setup->Configs) {
                    ExpectWearable(figure, part.DefaultItem);
                    for (const SkeletonItemConfig& item : part.Attachements)
                        ExpectWearable(figure, item);
                }
            }
        }
    }
    EXPECT_TRUE(figure.GetData()) << "nobody has a look";
}

TEST_F(People, TheCastHasPortraits) {
    const GameResources resources;
    // Both ends count, so eleven cards need a portrait and an icon.
    for (int cardId = 0; cardId <= 10; ++cardId)
        EXPECT_TRUE(resources.GetAvatarSprite(cardId) && resources.GetAvatarIconSprite(cardId)) << cardId;
}

} // namespace
} // namespace tillside
