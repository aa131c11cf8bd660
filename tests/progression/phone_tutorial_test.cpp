/*
 * Runs tutorials made of the tests' own rows through the real phone windows. Rows are added to the
 * live tutorial table, the tutorial is started, and each tap on the button it allows should bring
 * the next row. The tests follow it by the current row's action and by the button that BaseButton
 * names as allowed, then check that the tutorial has ended.
 */
#include "core/balance/level_tables.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/ports/tutorial.h"
#include "phone/chat/chat_window.h"
#include "phone/contacts/phone_window.h"
#include "progression/tutorial/tutorial_system.h"
#include "support/follow_tutorial.h"
#include "support/play.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using Action = TutorialStepAction;

// A chat lesson of the test's own: from the phone's chat button to the first contact, her pane, the start of a chat
// and its end.
TEST_F(Play, TheTutorialLeadsThroughThePhoneToAChatAndWaitsForItsEnd) {
    // Every feature open, but with tutorials on.
    game.Start({.Server = false, .Tutorial = true, .UnlockFlags = true});
    auto& flags = game.Get<GameFlags>();
    // The start opens every flag, this one included, so the chat lesson would already count as
    // finished.
    flags.Remove(GameFlag::ChatTutorialFinished, FlagScope::Global);
    CharacterCard& card = *game.Get<ICharacterCardFactory>().GetById(2);
    CharacterCardData data = card.GetData();
    data.Level = 1;
    card.SetData(data);
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tickets, 1, GetRewardPlace::None);

    // The table is const to the game's code, so the cast is what lets the test add rows. They must
    // be in place before StartTutorial. The counter is raised before use, which numbers the seven
    // rows 1 to 7.
    auto& rows = const_cast<std::vector<TutorialConfig>&>(game.Get<LevelTables>().Tutorial);
    int stepId = 0;
    for (const auto& [action, param] : std::vector<std::pair<Action, std::string>>{
             {Action::PhoneWindowOpen, ""},
             {Action::ChatButtonFocus, ""},
             {Action::ChatContactFocus, "0"},
             {Action::ChatDialogueOpened, ""},
             {Action::StartChatFocus, ""},
             {Action::AwaitChatFinished, ""},
             {Action::FinishChatTutorial, ""},
         })
        rows.push_back({.Region = 1, .StepId = ++stepId, .StepAction = action, .StepActionParam1 = param});
    game.Get<ITutorial>().StartTutorial(1, 0);
    // Without a current row this gives None, so a tutorial that has ended too early fails a
    // comparison and doesn't read through a null pointer.
    const auto step = [&] {
        const TutorialConfig* row = game.Get<TutorialSystem>().GetConfig();
        return row ? row->StepAction : Action::None;
    };
    game.RunFor(1);
    EXPECT_EQ(step(), Action::PhoneWindowOpen);

    game.Tap("MainWindow/Phone");
    game.RunFor(1);
    EXPECT_EQ(step(), Action::ChatButtonFocus);
    // What is pointed at is lifted over the dimmed screen, so it is found by the window that has it.
    BaseButton* chatButton = game.Get<WindowsSystem>().GetWindow<PhoneWindow>()->GetTutorialButton(1);
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), chatButton);
    game.Tap(chatButton->GetNode());
    game.RunFor(1);
    ChatWindow& chats = *game.Get<WindowsSystem>().GetWindow<ChatWindow>();
    ASSERT_FALSE(chats.IsClosed());
    // Asserted, not just expected, because the contact's button is dereferenced for the tap below.
    ASSERT_TRUE(chats.GetTutorialButton(0));
    EXPECT_EQ(step(), Action::ChatContactFocus);
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), chats.GetTutorialButton(0));
    game.Tap(chats.GetTutorialButton(0)->GetNode());
    game.RunFor(1);
    EXPECT_EQ(step(), Action::StartChatFocus) << "once her messages have slid in";
    BaseButton* start = chats.GetTutorialButton(ChatWindow::StartButton);
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), start);
    game.Tap(start->GetNode());
    // Inside the loop this counter hides the lambda of the same name. Twelve rounds of 2.5 seconds
    // give the chat at most 30 seconds, and the first choice is taken whenever one is offered.
    for (int step = 0; step < 12 && flags.Has(GameFlag::ChatIsRunning); ++step) {
        game.RunFor(2.5F);
        if (game.Find("ChatWindow/Messages/Choice").IsActive())
            game.Tap("ChatWindow/Messages/Choice/First");
    }
    // Tells a chat that ended from a loop that ran out of rounds.
    EXPECT_FALSE(flags.Has(GameFlag::ChatIsRunning));
    // The rows after the chat need no tap, only a little time to pass before the finished flag is
    // set.
    game.RunFor(1);
    EXPECT_TRUE(flags.Has(GameFlag::ChatTutorialFinished));
    EXPECT_FALSE(IsTutorialRunning(game));
}

// The phone's button of a number leads to its window; a collection is then shown to the player.
TEST_F(Play, TheTutorialOpensThePhonesCollectionsAndShowsOne) {
    game.Start({.Server = false, .Tutorial = true, .UnlockFlags = true});
    auto& rows = const_cast<std::vector<TutorialConfig>&>(game.Get<LevelTables>().Tutorial);
    int stepId = 0;
    for (const auto& [action, param] : std::vector<std::pair<Action, std::string>>{
             {Action::PhoneWindowOpen, ""},
             {Action::PhoneWindowButtonFocus, "3"},
             {Action::CollectionItemFocus, "1"},
             {Action::FinishTutorial, ""},
         })
        rows.push_back({.Region = 1, .StepId = ++stepId, .StepAction = action, .StepActionParam1 = param});
    game.Get<ITutorial>().StartTutorial(1, 0);
    game.RunFor(1);
    game.Tap("MainWindow/Phone");
    game.RunFor(1);
    PhoneWindow& phone = *game.Get<WindowsSystem>().GetWindow<PhoneWindow>();
    // The row names its button as "3", and the window's own constant must lead to the same one.
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), phone.GetTutorialButton(PhoneWindow::CollectionTarget));
    game.Tap(phone.GetTutorialButton(PhoneWindow::CollectionTarget)->GetNode());
    game.RunFor(1);
    EXPECT_FALSE(phone.GetTargetWindow(PhoneWindow::CollectionTarget)->IsClosed());
    // No tap answers the collection's row: it and the finishing row pass within the second that
    // was run.
    EXPECT_FALSE(IsTutorialRunning(game));
}

} // namespace
} // namespace tillside
