/*
 * Checks who gets which point when parties join, leave, are claimed or move up in queue blocks.
 * The parties take a point the moment they are sent to it, so places can be compared right after
 * each call, without running time. Blocks are added first, then Open creates a separate queue
 * system and lines the parties up in order.
 */
#include "core/loading/level_system.h"
#include "engine/scene/templates.h"
#include "support/play.h"
#include "world/characters/spawning/characters_factory.h"
#include "world/map/queues/queue_system.h"

#include <deque>
#include <fmt/core.h>

namespace tillside {
namespace {

using testing::ElementsAre;

// Takes the point that it is sent to, without walking there.
struct Party final : IResource {
    void MoveToNextBlockPoint(PointView& point) override {
        // The old point is given back before the new one is taken, so a party never holds two.
        if (Point)
            Point->SetReserved(false);
        Point = &point;
        point.SetReserved(true);
    }

    // For a party that has a point. The field is cleared before the point hears of it.
    void SetFreePoint() override { std::exchange(Point, nullptr)->SetReserved(false); }

    ResourceOnItem Entry;
    PointView* Point = nullptr;
};

class Queues : public Play {
protected:
    // The blocks and the parties share this item id, which is what brings them together.
    static constexpr QueueKey Key{.ItemId = 77};

    void SetUp() override { game.Start(Offline()); }

    // Its points are called "<name>0", "<name>1" and so on.
    QueueBlock& AddBlock(std::string_view name, int points, std::string_view attributes = "moveQueue='false'") {
        std::string xml = fmt::format("<QueueBlock itemID='{}' {}>", Key.ItemId, attributes);
        for (int index = 0; index < points; ++index)
            xml += fmt::format("<PointView name='{}{}' type='QueueCyclePoint'/>", name, index);
        const Element& block = Templates::Current().FromText(xml + "</QueueBlock>");
        return *game.Get<LevelSystem>().GetSceneRoot()->Instantiate(block).Get<QueueBlock>();
    }

    void Open(int partyCount) {
        queues = game.Get<Container>().Create<QueueSystem>();
        queues->InitGameLogic();
        for (int index = 0; index < partyCount; ++index) {
            // A deque leaves its elements in place as it grows, so the pointer in each Entry stays
            // valid.
            Party& party = parties.emplace_back();
            party.Entry = {&party, &game.Get<CharactersFactory>().SpawnCharacter(CharacterSkin::Citizen1)};
            queues->SetResourceInQueue(party.Entry, Key);
        }
    }

    // The party is off the list before its point frees, because freeing hands the point to the
    // next in wait. It must have a point.
    void Leave(Party& party) {
        queues->RemoveResourceFromQueue(party, Key);
        std::exchange(party.Point, nullptr)->FreePoint();
    }

    std::vector<std::string> Places() const {
        std::vector<std::string> names;
        for (const Party& party : parties)
            names.push_back(party.Point ? party.Point->GetNode().GetName() : "-");
        return names;
    }

    std::unique_ptr<QueueSystem> queues;
    std::deque<Party> parties;
};

TEST_F(Queues, NewcomersTakeTheEmptiestBlockAndThenWaitTheirTurn) {
    AddBlock("a", 1);
    AddBlock("b", 2);
    Open(5);
    // The first goes to b with 2 free points. Then both have 1 and a comes first, and the third
    // gets b1. The last two wait.
    EXPECT_THAT(Places(), ElementsAre("b0", "a0", "b1", "-", "-"));
    EXPECT_FALSE(queues->SetResourceInQueue(parties[3].Entry, Key));

    // Both wait for the first block, and the second attempt gave nobody a second place on the list.
    Leave(parties[1]);
    EXPECT_THAT(Places(), ElementsAre("b0", "-", "b1", "a0", "-"));
    Leave(parties[3]);
    // This works only because the fourth party's leaving has just given a0 to the fifth.
    Leave(parties[4]);
    EXPECT_THAT(Places(), ElementsAre("b0", "-", "b1", "-", "-"));
}

TEST_F(Queues, ALeaverIsStruckOffItsOwnBlockAndCanComeAgain) {
    AddBlock("a", 2);
    AddBlock("b", 2);
    Open(1);
    Leave(parties[0]);
    EXPECT_TRUE(queues->SetResourceInQueue(parties[0].Entry, Key));
}

TEST_F(Queues, ALineMovesUpWhenItsHeadFrees) {
    QueueBlock& line = AddBlock("a", 3, "moveQueue='true'");
    Open(4);
    // Only the point is freed here. That alone moves the line up, lets the waiter in at a2 and
    // strikes off the head.
    std::exchange(parties[0].Point, nullptr)->FreePoint();
    EXPECT_THAT(Places(), ElementsAre("-", "a0", "a1", "a2"));
    EXPECT_FALSE(line.Holds(parties[0]));
}

TEST_F(Queues, AClaimMakesRoomForTheWaiters) {
    QueueBlock& block = AddBlock("a", 3);
    Open(6);
    // Takes the two at the head. The line doesn't move up, so a2 stays and the waiters fill a0 and
    // a1.
    block.ClaimResource(2);
    EXPECT_THAT(Places(), ElementsAre("-", "-", "a2", "a0", "a1", "-"));
    block.ClaimNeedResource(parties[4]);
    EXPECT_THAT(Places(), ElementsAre("-", "-", "a2", "a0", "-", "a1"));
    // More than are left, which simply empties the block.
    block.ClaimResource(9);
    EXPECT_TRUE(block.IsQueueIsEmpty());
}

TEST_F(Queues, PartiesBeyondTheLastPointStayWhereTheyAre) {
    QueueBlock& line = AddBlock("a", 2, "moveQueue='true'");
    Open(4);
    for (const int waiter : {2, 3}) {
        queues->RemoveFromAllQueue(parties[waiter]);
        // False means that there is no point for the party, yet it keeps its turn: the third takes
        // a1 below.
        EXPECT_FALSE(line.AddResourceToQueue(parties[waiter].Entry));
    }
    line.ManualMoveInQueue();
    EXPECT_THAT(Places(), ElementsAre("a0", "a1", "-", "-"));

    parties[1].SetFreePoint();
    line.MoveInQueueBySinceEmptyBlock(parties[1]);
    EXPECT_THAT(Places(), ElementsAre("a0", "-", "a1", "-"));
}

TEST_F(Queues, AnUnlockedBlockTakesTheWaitersOfItsRoom) {
    AddBlock("a", 1);
    QueueBlock& second = AddBlock("b", 1, "moveQueue='false' blockID='2'");
    Open(3);
    second.FirstUnlock();
    EXPECT_THAT(Places(), ElementsAre("a0", "b0", "-"));
}

TEST_F(Queues, AMissingOrEmptyBlockIsReported) {
    errors.Expect("no queue block");
    Open(1);
    errors.Expect("has no queue points");
    // Added after Open, so it has to be initialised by hand.
    AddBlock("a", 0).Init();
    EXPECT_THAT(Places(), ElementsAre("-"));
}

} // namespace
} // namespace tillside
