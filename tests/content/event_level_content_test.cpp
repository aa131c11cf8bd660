// What the levels of both templates of live events take for granted about the rows of their tasks, tutorials, cards,
// boxes, hires and photos, and about their scenes.
#include "content/level_rules.h"
#include "content/shipped_content.h"
#include "core/balance/event_balance.h"
#include "core/resources/game_resources.h"
#include "core/scene/templates_installer.h"
#include "core/tools/find.h"
#include "core/vocabulary/language.h"
#include "economy/boxes/box_types.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_data.h"
#include "ui/views/level_ui.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

namespace tillside {
namespace {

using enum GameParamType;

class EventLevelContent : public ShippedContent, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is already set when googletest constructs the fixture, so the rows are loaded
    // before the test body starts, and each test gets a table of its own.
    EventLevelContent() { table.LoadFromJson(Assets::Current().Read(fmt::format("balance/{}.json", GetParam()))); }

    GameEventBalanceBase table;
    GameResources resources;
    Texts texts = ReadTexts();
};

// The generator ends the test's name with the file's name, where the default would be an index, so
// a failure shows which event it is about. googletest accepts letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Of, EventLevelContent, testing::Values("Event1Balance", "Event2Balance"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EventLevelContent, TasksComeInAnUnbrokenChainAndPointAtTheLevelsOwnRows) {
    ASSERT_GE(table.Tasks.size(), 3u) << "three run at once";
    // The id is raised before it is compared, so the first row must have ID 1. With rows 1, 2, 4,
    // 5 the third row expects 3 and the fourth expects 4, and both fail.
    for (int id = 0; const TaskConfig& task : table.Tasks) {
        SCOPED_TRACE(fmt::format("Task {}", task.ID));
        EXPECT_EQ(task.ID, ++id) << "the first missing id ends the tasks for good";
        EXPECT_FALSE(task.Rewards.empty());
        for (const Reward& reward : task.Rewards)
            EXPECT_NE(reward.Type, Soft) << "the event's coins are its points, which a reward must not bring";
        // std::stoi throws on an empty text, so a task without Var1 gets subject 0. The default
        // case ignores the subject, but an item or upgrade task without Var1 fails its lookup
        // unless a row has id 0.
        const int subject = std::stoi(task.Var1.empty() ? "0" : task.Var1);
        switch (task.TaskType) {
        case GameEvents::ReachItem:
        case GameEvents::SellItem: EXPECT_TRUE(FindBy(table.Items, &ItemConfig::ItemId, subject)); break;
        case GameEvents::BuyUpgrade:
            EXPECT_TRUE(FindBy(table.ProfitUpgrades, &ProfitUpgradesConfig::Id, subject));
            break;
        default: EXPECT_TRUE(texts.contains(task.Token)) << "a kind without a subject speaks by its own text"; break;
        }
        EXPECT_EQ(task.ActionStart, TaskAction::None) << "the event's tutorial is its own";
    }
    // The meaning of Param1 depends on the upgrade's type: for HireWorker it is a card id, for
    // ItemBoost a boost id. Other types pass unchecked.
    for (const ProfitUpgradesConfig& upgrade : table.ProfitUpgrades) {
        if (upgrade.Type == UpgradesConfigType::HireWorker)
            EXPECT_TRUE(FindBy(table.CharacterCards, &CharacterCardConfig::CardId, upgrade.Param1))
                << "Upgrade " << upgrade.Id << " hires nobody";
    }
}

// The lookups start from the card: its boost is found by source, and its upgrade row by Quality,
// so cards of the same quality share one row.
TEST_P(EventLevelContent, CardsBoxesAndHiresPointAtWhatExists) {
    std::set<CharacterSkin> skins;
    for (const CharacterCardConfig& card : table.CharacterCards) {
        SCOPED_TRACE(fmt::format("Card {}", card.CardId));
        EXPECT_TRUE(skins.insert(card.Skin).second) << "two cards of one look";
        // Both parts of the source are needed, because ids of different kinds overlap: a
        // TargetItemBoost keeps an item's id in SourceId, so card 1 and item 1 can both have a
        // boost with SourceId 1.
        const auto isItsBoost = [&](const BoostConfig& boost) {
            return boost.BoostSourceType == BoostSourceType::CharacterCardBoost && boost.SourceId == card.CardId;
        };
        const auto boost = std::ranges::find_if(table.Boosts, isItsBoost);
        // An ASSERT, since the next line dereferences the iterator; it ends the test, and the
        // cards after this one stay unchecked.
        ASSERT_NE(boost, table.Boosts.end());
        EXPECT_TRUE(boost->Global) << "a card raises every stall's takings";
        EXPECT_TRUE(FindBy(table.CharacterCardUpgradeConfigs, &CharacterCardUpgradeConfig::Quality, card.Quality))
            << "its next level has a price";
        // Comparing two booleans checks both directions at once. Weights 0, 0, 5 on a worker give
        // false == false and pass; weights 0, 0, 0 on the same worker give false == true and fail.
        EXPECT_EQ(card.Type == CharacterCardType::MainCharacter,
                  card.Box1Weight + card.Box2Weight + card.Box3Weight == 0)
            << "the main character comes from no box, and every other card from some";
    }
    for (const ProfitUpgradesConfig& upgrade : table.ProfitUpgrades) {
        if (upgrade.Type == UpgradesConfigType::HireWorker)
            EXPECT_TRUE(FindBy(table.CharacterCards, &CharacterCardConfig::CardId, upgrade.Param1)) << upgrade.Id;
        if (upgrade.Type == UpgradesConfigType::ItemBoost)
            EXPECT_TRUE(FindBy(table.Boosts, &BoostConfig::Id, upgrade.Param1)) << upgrade.Id;
    }
    for (const GameParamType type : {Box1, Box2, Box3}) {
        const BoxConfig* box = FindBy(table.Boxes, &BoxConfig::Type, type);
        ASSERT_TRUE(box) << EnumName(type);
        // The range must have some width: a box with 10 as both minimum and maximum fails.
        EXPECT_LT(box->CoinMin, box->CoinMax) << EnumName(type);
        EXPECT_LT(box->CommonCardsMin, box->CommonCardsMax) << EnumName(type);
        // The same card must be common and have a weight above 0 in this box. A common card of
        // another box, or a rare one of this box, doesn't count.
        EXPECT_TRUE(std::ranges::any_of(table.CharacterCards,
                                        [&](const CharacterCardConfig& card) {
                                            return card.Quality == Quality::Common && BoxWeightOf(card, type) > 0;
                                        }))
            << EnumName(type) << " holds a common card";
    }
}

// Nothing in the code ends the introduction, so its own rows must, and the steps that lead through the main game's
// task list have nothing to act on in an event.
TEST_P(EventLevelContent, TheIntroductionStartsAtItsFirstStepSetsItsFlagsAndEnds) {
    // The pointers lead into table.Tutorial, which must not grow or shrink while they are used.
    std::vector<const TutorialConfig*> rows;
    for (const TutorialConfig& row : table.Tutorial) {
        // Only region 1 makes up the introduction that is checked below. The checks that follow in
        // this loop apply to the rows of all regions.
        if (row.Region == 1)
            rows.push_back(&row);
        EXPECT_NE(row.StepAction, TutorialStepAction::AwaitReachItemLevel);
        EXPECT_NE(row.StepAction, TutorialStepAction::FocusOnTask);
        if (row.StepAction == TutorialStepAction::ShowTips)
            EXPECT_TRUE(texts.contains(row.StepActionParam1)) << row.StepActionParam1;
        if (row.StepAction == TutorialStepAction::FocusOnItem)
            EXPECT_TRUE(FindBy(table.Items, &ItemConfig::ItemId, std::stoi(row.StepActionParam1)));
    }
    ASSERT_FALSE(rows.empty());
    for (int step = 0; const TutorialConfig* row : rows)
        EXPECT_EQ(row->StepId, ++step);
    // One row can set several flags: "43;46" adds two. They are gathered over all steps, so it
    // doesn't matter which step sets which.
    std::vector<std::string_view> flags;
    for (const TutorialConfig* row : rows) {
        if (row->StepAction == TutorialStepAction::SetGameFlag) {
            for (const std::string_view flag : Split(row->StepActionParam1, ';'))
                flags.push_back(flag);
        }
    }
    EXPECT_THAT(flags, testing::IsSupersetOf({"43", "46", "3"}))
        << "the introduction is over, and the store's button and window open, also before the main game's store does";
    // The last row in table order is also the last step, as the loop above has compared the step
    // ids with their places.
    EXPECT_EQ(rows.back()->StepAction, TutorialStepAction::FinishTutorial);
}

// The window and the introduction of each event speak of that event: nothing that the fair names calls it the
// festival.
TEST_P(EventLevelContent, TheTextsThatTheLevelNamesExistAndTheFairsSpeakOfTheFair) {
    // These four must have a text in any case, while a task may leave its token empty and is then
    // passed over.
    std::vector<std::string> tokens = {table.TitleToken, table.NotFinishedToken, table.FinishedToken,
                                       table.FinishedLeaveToken};
    for (const TutorialConfig& row : table.Tutorial) {
        if (row.StepAction == TutorialStepAction::ShowTips)
            tokens.push_back(row.StepActionParam1);
    }
    for (const TaskConfig& task : table.Tasks) {
        if (!task.Token.empty())
            tokens.push_back(task.Token);
    }
    for (const std::string& token : tokens) {
        const auto found = texts.find(token);
        ASSERT_NE(found, texts.end()) << token;
        // The search is case-sensitive, so the word is cut to match both "Festival" and
        // "festival". Only the English column is read.
        if (table.Type == EventType::Event2)
            EXPECT_THAT(found->second[static_cast<size_t>(Language::English)],
                        testing::Not(testing::HasSubstr("estival")))
                << token;
    }
}

// Looks and costumes are compared with those of the cards before, so the later card of a pair is
// the one reported.
TEST_P(EventLevelContent, ContactsHaveLooksOfTheirOwnAndPhotosHavePictures) {
    std::vector<CharacterSkin> skins;
    std::vector<std::string> costumes;
    for (const CharacterCardConfig& card : table.CharacterCards) {
        EXPECT_EQ(std::ranges::count(skins, card.Skin), 0) << "Card " << card.CardId << " shares its look";
        skins.push_back(card.Skin);
        const CharacterViewSetup* setup = resources.GetCharacterViewSetup(card.Skin);
        ASSERT_TRUE(setup) << "Card " << card.CardId;
        // The fair's hands wear its costume, each in a version of their own; without one they would wear none.
        const bool works = card.Type == CharacterCardType::WorkerGirl || card.Type == CharacterCardType::MainCharacter;
        // Contacts of other types need no costume, and for the other event the list of costumes
        // stays empty.
        if (table.Type == EventType::Event2 && works) {
            const EventSkinConfig* costume = FindBy(setup->EventSkins, &EventSkinConfig::EventSkinId, "farm");
            ASSERT_TRUE(costume) << "Card " << card.CardId << " has no costume for the fair";
            // The setup only names the costume's skin; the skeleton made for the event must really
            // contain it, so the asset itself is asked.
            EXPECT_TRUE(SkeletonData::Get(setup->GetSkeletonFrontAssetEvent("farm")).HasSkin(costume->Skin))
                << costume->Skin;
            EXPECT_EQ(std::ranges::count(costumes, costume->Skin), 0)
                << "Card " << card.CardId << " shares its costume";
            costumes.push_back(costume->Skin);
        }
    }
    ASSERT_FALSE(table.Photos.empty());
    for (const PhotoConfig& photo : table.Photos) {
        // A CharacterAvatar photo is excused from having a preview sprite under this name.
        EXPECT_TRUE(photo.Type == SpriteType::CharacterAvatar || resources.IsSpriteExist(photo.PreviewSpriteName))
            << "Photo " << photo.ID;
        // Id 0 passes without a lookup; another id must be that of a card in this event's own
        // table.
        EXPECT_TRUE(photo.CharacterId == 0 ||
                    FindBy(table.CharacterCards, &CharacterCardConfig::CardId, photo.CharacterId))
            << "Photo " << photo.ID << " is of somebody who is not at the event";
    }
}

TEST_P(EventLevelContent, TheSceneHasARowApartFromTheLocationsAndWhatItsRowsNeed) {
    // The scene name joins two tables: the event's own, and the main one in balance, which holds a
    // row for the event's level too.
    const LevelConfig* row = FindBy(balance.LevelConfigs, &LevelConfig::SceneName, table.SceneName);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelType, LevelType::Event);
    // Level ids are shared by locations and events, so an event's row with a location's id would
    // be ambiguous.
    for (const LevelConfig& location : Locations())
        EXPECT_NE(location.Id, row->Id);
    EXPECT_TRUE(FindBy(balance.EventsData, &EventData::Id, table.Id));

    const Scene& scene = Scenes::Current().LoadNow("scenes/levels/" + table.SceneName + ".xml");
    // The UI is set up before the rules walk the tree. A scene without a LevelUI isn't let off:
    // the step is skipped here, and FindLevelFaults reports the part as absent.
    if (auto* ui = scene.GetRoot().FindBelow<LevelUI>())
        ui->Initialize(scene.GetRoot().FindBelow<TemplatesInstaller>());
    // Level id 0 selects the rows whose region or location is 0, and leaves out the points that
    // only location 1 needs. Each fault is a failure of its own, so one run lists them all.
    for (const std::string& fault : FindLevelFaults(scene.GetRoot(), 0, table))
        ADD_FAILURE() << table.SceneName << ": " << fault;
}

} // namespace
} // namespace tillside
