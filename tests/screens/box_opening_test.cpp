/*
 * Opens reward boxes in the running game and follows the window's opening state from the first
 * card to the final list, with taps, a skip and a forced close on the way. The fixture starts past
 * the tutorial, and its Open helper shows the window and taps the box once, so tests begin with
 * the show under way. What the player sees is read from the active cards in the list. The window
 * for new characters is tested here as well, including its queue.
 */
#include "economy/cards/character_cards_factory.h"
#include "economy/ports/reward_windows.h"
#include "engine/canvas/scroll_view.h"
#include "screens/boxes/box_opening_window.h"
#include "screens/boxes/box_small_rewards.h"
#include "screens/widgets/animated_avatar_view.h"
#include "screens/widgets/video_player_ui_view.h"
#include "support/avatar_films.h"
#include "support/play.h"
#include "ui/ui_fixture.h"
#include "ui/windows/windows_system.h"

namespace tillside {

// Declared outside the unnamed namespace so that it names the game's own class; inside, it would
// be a different type that is never defined.
class BoxCharacterPresentWindow;

namespace {

using State = BoxOpeningWindow::OpeningState;

// Fifteen hundred, so that the amount has to be shortened on the card, to "+1.5K".
constexpr Reward Coins{.Type = GameParamType::Soft, .Amount = 1500};
constexpr Reward EpicCharacter{.Type = GameParamType::CharacterCards, .Id = 7, .Amount = 2};
constexpr Reward LegendaryHat{.Type = GameParamType::InventoryItem, .Id = 4, .Amount = 1};

// The kind of box travels with the rewards, so no call can drop it by leaving out a value at the end.
static_assert(Opens<BoxOpeningWindow, BoxOpeningParams> && !Opens<BoxOpeningWindow>);
static_assert(!Opens<BoxOpeningWindow, std::vector<Reward>> &&
              !Opens<BoxOpeningWindow, std::vector<Reward>, GameParamType>);

class BoxOpening : public Play {
protected:
    void SetUp() override { game.Start(PastTutorial()); }

    // The box's kind keeps its default. The window's handle is kept for Reaches, which reads the
    // state through it.
    void Open(std::vector<Reward> rewards) {
        _window = game.Get<WindowsSystem>().OpenWindow<BoxOpeningWindow>({.Rewards = std::move(rewards)});
        game.WaitFor("BoxOpeningWindow");
        game.Tap("BoxOpeningWindow/Tap");
    }
    // Also used negated, to show that a state stays away; the call then runs the game for the
    // whole of the given time.
    bool Reaches(State state, float mostSeconds) {
        return game.RunUntil([&] { return _window->GetOpeningState() == state; }, mostSeconds);
    }
    size_t CountListedCards() {
        return game.Find("BoxOpeningWindow/Rewards").FindAllBelow<BoxSmallRewardBaseItem>(Search::ActiveOnly).size();
    }

    // Reads the named text of the first listed card of the type Face. With no such card it gives
    // "none", so the comparison fails with a readable value.
    template <class Face>
    std::string ListedText(const std::string& part) {
        const auto faces = game.Find("BoxOpeningWindow/Rewards").FindAllBelow<Face>(Search::ActiveOnly);
        return faces.empty() ? "none" : faces.front()->GetNode().FindNode(part)->template Get<Text>()->GetText();
    }

    Handle<BoxOpeningWindow> _window;
};

TEST_F(BoxOpening, CardsComeOneByOneAndATapHurriesThem) {
    Open({Coins, EpicCharacter});
    ASSERT_TRUE(Reaches(State::Presenting, 2));
    EXPECT_EQ(game.TextOf("PresentPoint"), "+1.5K");
    EXPECT_FALSE(game.IsShown("FrameEffect"));

    // The coins move on without a tap in about a second.
    ASSERT_TRUE(Reaches(State::AnimatingRewards, 1.1f));
    ASSERT_TRUE(Reaches(State::Presenting, 0.8f));
    EXPECT_TRUE(game.IsShown("FrameEffect"));
    // The character's card stays up for three seconds and goes on only when tapped.
    EXPECT_FALSE(Reaches(State::AnimatingRewards, 3));
    game.Tap("BoxOpeningWindow/Tap");
    ASSERT_TRUE(Reaches(State::End, 0.5f));
    EXPECT_EQ(CountListedCards(), 2u);
    EXPECT_EQ(ListedText<BoxSmallRewardCharacterCard>("Name"), "Bruno") << "a card says who it is";
    EXPECT_EQ(ListedText<BoxSmallRewardCharacterCard>("Count"), "X2");

    game.Tap("BoxOpeningWindow/Tap");
    game.WaitUntilGone("BoxOpeningWindow");
}

TEST_F(BoxOpening, ASkipDuringAShakeListsAnyNumberOfCardsAndEndsTheShow) {
    Open(std::vector(40, LegendaryHat));
    ASSERT_TRUE(Reaches(State::Presenting, 2));
    game.Tap("BoxOpeningWindow/Skip");
    EXPECT_FALSE(game.IsShown("BoxOpeningWindow/Tap"));
    // A shake that was still running would bring the next card on within these seconds, after the
    // list is already complete.
    EXPECT_FALSE(Reaches(State::AnimatingRewards, 4));
    EXPECT_EQ(CountListedCards(), 40u);
    EXPECT_EQ(ListedText<BoxSmallRewardInventoryItem>("Name"), "Chef’s Hat");
    // The rows beyond the lower edge are announced until the list is at its end.
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown("BoxOpeningWindow/Rewards/MoreBelow/Arrow"));
    // Zero is the lower end of the list, where no row is left to announce.
    game.Find<ScrollView>("BoxOpeningWindow/Rewards").SetNormalizedPosition({0, 0});
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("BoxOpeningWindow/Rewards/MoreBelow/Arrow"));

    game.Tap("BoxOpeningWindow/Tap");
    game.WaitUntilGone("BoxOpeningWindow");
    // Opened again with one reward, the window must list one card, with nothing left of the forty
    // before.
    Open({Coins});
    ASSERT_TRUE(Reaches(State::End, 4));
    EXPECT_EQ(CountListedCards(), 1u);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("BoxOpeningWindow/Rewards/MoreBelow/Arrow")) << "one row has nothing below it";
}

TEST_F(BoxOpening, AForcedCloseLeavesNothingRunning) {
    Open({Coins});
    // Closed straight after the first tap, with the opening still under way; it must not go on to
    // its next state afterwards.
    _window->ForceClose();
    EXPECT_FALSE(Reaches(State::AnimatingRewards, 3));
}

TEST_F(BoxOpening, NewCharactersArePresentedInTurnAndTheHudReturns) {
    // Both windows are asked for before either is seen, so the second has to wait for the first.
    for (const int id : {9, 2})
        game.Get<WindowsSystem>().OpenWindow<BoxCharacterPresentWindow>(game.Get<ICharacterCardFactory>().GetById(id));
    game.WaitFor("BoxCharacterPresentWindow/Close");
    // Priya is the second character asked for, with id 2; her name may appear only after the first
    // window is tapped.
    EXPECT_NE(game.TextOf("BoxCharacterPresentWindow/Name"), "Priya");
    game.Tap("BoxCharacterPresentWindow/Tap");
    EXPECT_EQ(game.TextOf("BoxCharacterPresentWindow/Name"), "Priya");
    game.Tap("BoxCharacterPresentWindow/Tap");
    game.WaitUntilGone("BoxCharacterPresentWindow");
    game.RunFor(1);
    // Proof that the HUD is back: its button takes a tap and opens its window.
    game.Tap("MainWindow/Outfit");
    game.WaitFor("InventoryWindow");
}

TEST_F(BoxOpening, ACharacterWhoseAvatarMovesPlaysItOnItsCard) {
    // Served before the box opens, and only for character 7, so the card of character 2 has no
    // film to play.
    ServeAvatarFilm(world, "Character_7_avatar");
    Open({EpicCharacter, {.Type = GameParamType::CharacterCards, .Id = 2, .Amount = 1}});
    ASSERT_TRUE(Reaches(State::Presenting, 2));
    game.Tap("BoxOpeningWindow/Tap");
    ASSERT_TRUE(Reaches(State::End, 3));
    std::vector<const AnimatedAvatarView*> shown;
    for (const BoxSmallRewardCharacterCard* card :
         game.Find("BoxOpeningWindow/Rewards").FindAllBelow<BoxSmallRewardCharacterCard>(Search::ActiveOnly)) {
        if (const auto* avatar = card->GetNode().FindBelow<AnimatedAvatarView>(Search::ActiveOnly))
            shown.push_back(avatar);
    }
    ASSERT_EQ(shown.size(), 1U) << "only the card whose avatar moves shows one";
    // The film need not be playing as soon as the card is listed, so frames are run until it is.
    EXPECT_TRUE(RunDrawingUntil(game, [&] { return shown.front()->GetVideoView().GetPlayer().IsPlaying(); }));
}

} // namespace
} // namespace tillside
