/*
 * Checks which characters sit in the worker and manager slots, and how that seating comes through
 * restarts, odd or old saves and a change of location. The tests compare the whole seating as
 * short texts, slot by slot. Saves are tried out by writing raw JSON into the preferences and
 * restarting, so what is checked is the state the game builds from them.
 */
#include "core/lifecycle/saves.h"
#include "economy/cards/character_slot_data.h"
#include "economy/ports/character_slots.h"
#include "engine/storage/preferences.h"
#include "world/characters/slots/worker_slots_system.h"
#include "world/shop.h"

namespace tillside {
namespace {

using testing::ElementsAre;

// Worker slots start out blocked here, and a test that needs them open buys the worker upgrades
// first.
class Slots : public Shop {
protected:
    // The second location, with its two worker slots.
    void SetUp() override {
        game.Start(Offline());
        game.GoToLevel(2);
    }

    CharacterCard& Card(int id) const { return *game.Get<ICharacterCardFactory>().GetById(id); }

    // Such as "Busy 3".
    template <class System>
    std::vector<std::string> Seating() const {
        std::vector<std::string> seats;
        for (const CharacterSlotData* slot : game.Get<System>().GetAllSlotsData())
            seats.push_back(EnumName(slot->GetState()) + " " + std::to_string(slot->GetCharacterId()));
        return seats;
    }

    // Has the next start find these texts in the save.
    void RestartWith(std::initializer_list<std::pair<const char*, const char*>> records) {
        game.RunFor(4);
        // The texts go in last and are flushed right before the kill, so nothing that the running
        // game has saved until then can replace them.
        for (const auto& [key, text] : records)
            game.Get<Preferences>().SetString(key, text);
        game.Get<Preferences>().Flush();
        game.KillAndRestart();
    }
};

TEST_F(Slots, ACardSitsInOneOpenSlotAndIsBackAfterARestart) {
    auto& slots = game.Get<WorkerSlotsSystem>();
    EXPECT_FALSE(slots.TrySetWorker(Card(2), 1)) << "blocked";
    EXPECT_EQ(Character(CharacterSkin::Character2), nullptr);

    BuyAll(UpgradesConfigType::HireWorker);
    // Card 3 already holds slot 1, and a card can't sit in two slots.
    EXPECT_FALSE(slots.TrySetWorker(Card(3), 2)) << "sits elsewhere";
    EXPECT_FALSE(slots.TrySetWorker(Card(2), FirstEmptySlot)) << "all taken";
    // Slot 2 is taken as well, but naming it outright replaces whoever sits there, whereas the
    // search for an empty slot above fails.
    EXPECT_TRUE(slots.TrySetWorker(Card(2), 2));
    EXPECT_EQ(slots.GetData().JsonData,
              R"({"Data":[{"SlotId":1,"CharacterId":3,"State":2},{"SlotId":2,"CharacterId":2,"State":2}]})");

    game.RunFor(1);
    game.Restart();
    EXPECT_THAT(Seating<IWorkerSlotsSystem>(), ElementsAre("Busy 3", "Busy 2"));
    // Two of the three workers are those in the slots; the third works without one.
    EXPECT_EQ(game.Get<CharacterLogicSystem>().GetLogics(CharacterBehaviourType::DefaultWorker).size(), 3u);
}

TEST_F(Slots, ASaveThatDoesNotFitIsPutRight) {
    RestartWith({{"WORKER_SLOTS", R"({"Data":[{"SlotId":2,"CharacterId":4,"State":2},
                                              {"SlotId":9,"CharacterId":3,"State":2}]})"},
                 {"MANAGER_SLOTS", R"({"Data":[{"SlotId":1,"CharacterId":777,"State":2}]})"}});
    // The record for slot 9 is dropped, as there is no such slot. Slot 2 keeps character 4 but
    // stays blocked despite its saved state, since no upgrade has opened it, and so nobody is
    // spawned for it.
    EXPECT_THAT(Seating<IWorkerSlotsSystem>(), ElementsAre("Blocked -1", "Blocked 4"));
    EXPECT_EQ(Character(CharacterSkin::Character4), nullptr);
    EXPECT_THAT(Seating<IManagerSlotsSystem>(), testing::Each("Empty -1"));
}

TEST_F(Slots, AnOpenSlotWhoseWorkerIsUnknownComesBackEmpty) {
    BuyAll(UpgradesConfigType::HireWorker);
    RestartWith({{"WORKER_SLOTS", R"({"Data":[{"SlotId":1,"CharacterId":777,"State":2}]})"}});
    // Slot 1 loses its unknown character, and slot 2, which the save doesn't mention, is open and
    // empty too.
    EXPECT_THAT(Seating<IWorkerSlotsSystem>(), testing::Each("Empty -1"));
}

TEST_F(Slots, WorkersOfBothOldFormatsAreSeated) {
    BuyAll(UpgradesConfigType::HireWorker);
    const std::pair<const char*, const char*> saves[] = {
        {"WORKERS_SPAWN", R"({"List":[{"Skin":6},{"Skin":8},{"Skin":12},{"Skin":13}]})"},
        {"SPAWN_CHARACTERS", R"({"WorkerSkins":[8,6,12]})"},
    };
    for (const auto& save : saves) {
        RestartWith({save, {"WORKER_SLOTS", ""}});
        // The two lists name 6 and 8 in opposite order and have different further entries, yet
        // both must give the same seating.
        EXPECT_THAT(Seating<IWorkerSlotsSystem>(), ElementsAre("Busy 2", "Busy 5")) << save.first;
        EXPECT_EQ(game.Get<CharacterLogicSystem>().GetLogics(CharacterBehaviourType::DefaultWorker).size(), 3u);
        EXPECT_EQ(Saves::GetSaveDataByKey(save.first), "");
    }
}

TEST_F(Slots, ManagersMoveOnWithThePlayerAndWorkersDoNot) {
    BuyAll(UpgradesConfigType::HireWorker);
    auto& managers = game.Get<IManagerSlotsSystem>();
    EXPECT_FALSE(managers.IsSlotAssignRequired());
    Card(8).Unlock();
    // An assignment is called for while an unlocked manager has no seat: the answer turns true
    // with the unlocking and false again once card 8 is seated.
    EXPECT_TRUE(managers.IsSlotAssignRequired());
    EXPECT_TRUE(managers.TrySetManager(Card(8), 2));
    EXPECT_FALSE(managers.TrySetManager(Card(8), 1));
    EXPECT_FALSE(managers.IsSlotAssignRequired());

    game.GoToLevel(1);
    // Card 8 is still in the second slot after the move, while the worker slots of the other
    // location are blocked and empty, whatever was bought here.
    EXPECT_THAT(Seating<IManagerSlotsSystem>(), ElementsAre("Empty -1", "Busy 8", "Empty -1"));
    EXPECT_THAT(Seating<IWorkerSlotsSystem>(), testing::Each("Blocked -1"));
}

} // namespace
} // namespace tillside
