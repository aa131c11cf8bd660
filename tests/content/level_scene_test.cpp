/*
 * Holds the shipped level scenes against the rows of the balance tables, and then tests the
 * checker itself. FindLevelFaults does the judging and returns sentences: the first test wants
 * none for the shipped scenes, and the second gives it two small scenes made wrong on purpose. The
 * last test asks that the skins people walk in can be drawn.
 */
#include "content/level_rules.h"
#include "content/shipped_content.h"
#include "core/resources/game_resources.h"
#include "core/scene/templates_installer.h"
#include "engine/skeleton/skeleton_data.h"
#include "ui/views/level_ui.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using LevelScenes = ShippedContent;

TEST_F(LevelScenes, EveryLocationHasWhatItsRowsNeed) {
    // An empty table would run the loop zero times and pass without having looked at a scene.
    ASSERT_FALSE(balance.LevelConfigs.empty());
    for (const LevelConfig& level : balance.LevelConfigs) {
        if (level.LevelType != LevelType::MainGame)
            continue;
        const Scene& scene = Scenes::Current().LoadNow("scenes/levels/" + level.SceneName + ".xml");
        // The interface is built only when the level starts.
        if (auto* ui = scene.GetRoot().FindBelow<LevelUI>())
            ui->Initialize(scene.GetRoot().FindBelow<TemplatesInstaller>());
        // ADD_FAILURE does not end the test, so one run can report the faults of several
        // locations.
        for (const std::string& fault : FindLevelFaults(scene.GetRoot(), level.Id, balance))
            ADD_FAILURE() << level.SceneName << ": " << fault;
    }
}

TEST_F(LevelScenes, AWrongSceneFailsWithSentences) {
    const Scene& scene = Load(R"(
        <Node name="Wrong">
          <ItemView itemId="99"/>
          <QueueBlock><PointView name="Lost" type="QueueCyclePoint" scale="0.5 1"/></QueueBlock>
        </Node>)");
    using testing::HasSubstr;
    // The scene is judged by the rows of location 1, so item 99 is a stranger there and item 1 is
    // missed.
    const std::vector<std::string> faults = FindLevelFaults(scene.GetRoot(), 1, balance);
    for (const char* fault :
         {"no LevelViewConfig", "no TutorialArrow", "Item 1 has 0 rooms", "item 99 has no row", "moveQueue", "0 desks",
          "Lost lies at the origin", "Lost faces nowhere", "0 of RealtorCharExitPoint"})
        EXPECT_THAT(faults, testing::Contains(HasSubstr(fault)));

    // The bounds run from x -1 to 1, while the room with the button stands at x 5.
    const Scene& wide = Load(R"(
        <Node name="Wide">
          <LevelViewConfig defaultPos="0 2">
            <Set.cameraMobileScaleConfig minCamSize="7" maxCamSize="14" defaultCamSize="10" startCamSize="10"/>
            <Node name="BoundsMin" pos="-1 0"/>
            <Node name="BoundsMax" pos="1 5"/>
          </LevelViewConfig>
          <ItemView itemId="1" pos="5 4">
            <TapArea name="RoomButton" box="-2 -1 2 1"/>
          </ItemView>
        </Node>)");
    EXPECT_THAT(FindLevelFaults(wide.GetRoot(), 1, balance),
                testing::Contains(HasSubstr("RoomButton lies outside the view")));
}

TEST_F(LevelScenes, EverybodyWhoWalksHasALook) {
    using enum CharacterSkin;
    std::vector<CharacterSkin> walkers{Citizen1, Citizen2, Citizen3, Citizen4, Character0, Character1};
    for (const CharacterCardConfig& card : balance.CharacterCards) {
        if (card.Type != CharacterCardType::WorkerGirl)
            continue;
        // The skin is looked up before it joins the list, otherwise each card would clash with
        // itself. Two workers with one skin fail at the second card.
        EXPECT_THAT(walkers, testing::Not(testing::Contains(card.Skin)))
            << "Card " << card.CardId << " has another's skin.";
        walkers.push_back(card.Skin);
    }

    const GameResources resources;
    for (const CharacterSkin walker : walkers) {
        const CharacterViewSetup* setup = resources.GetCharacterViewSetup(walker);
        // The setup is dereferenced right after, so a missing one has to end the test here.
        ASSERT_TRUE(setup && !setup->CharacterSkins.empty()) << EnumName(walker) << " has no look.";
        for (const CharacterSkinConfig& look : setup->CharacterSkins) {
            for (const std::string& side : {look.SkeletonFront, look.SkeletonBack})
                EXPECT_TRUE(SkeletonData::Get(side).HasSkin(look.Worn())) << side << " has no skin " << look.Worn();
        }
    }
    // Character0 is among the walkers, so its setup is known to exist by now.
    for (const auto part : {CharacterBodyPart::Head, CharacterBodyPart::Body, CharacterBodyPart::Apron,
                            CharacterBodyPart::Tool, CharacterBodyPart::Accessory})
        EXPECT_TRUE(resources.GetCharacterViewSetup(Character0)->GetBodyConfig(part)) << EnumName(part);
}

} // namespace
} // namespace tillside
