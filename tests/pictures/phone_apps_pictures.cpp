/*
 * Photographs the phone, its chats and its contacts. Each test starts the game and then calls
 * MeetTheCrew, so that there are people to show before a phone window is opened.
 */
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "phone/chat/chat_window.h"
#include "phone/ports/phone_windows.h"
#include "pictures/pictures.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

// Hires the first few workers and a manager, and gives a ticket for a chat.
void MeetTheCrew(GameDriver& game) {
    for (const int id : {2, 3, 4, 8}) {
        CharacterCard& card = *game.Get<ICharacterCardFactory>().GetById(id);
        // This is a copy: the new level takes effect when SetData hands it back.
        CharacterCardData data = card.GetData();
        // Card 2 gets level 2 and the others level 1, so the crew is not all alike.
        data.Level = id == 2 ? 2 : 1;
        card.SetData(data);
    }
    game.Get<ICurrencySystem>().AddCurrency(GameParamType::Tickets, 3, GetRewardPlace::None);
}

} // namespace

TEST_F(Pictures, PhoneWindow) {
    Start();
    MeetTheCrew(game);
    game.Tap("MainWindow/Phone");
    game.RunFor(1);
    game.Screenshot("PhoneWindow");
}

TEST_F(Pictures, ChatWindow) {
    Start();
    MeetTheCrew(game);
    game.Get<WindowsSystem>().OpenWindow<ChatWindow>(ChatWindowParams{});
    game.RunFor(1);
    game.Screenshot("ChatWindow");
    // Into the first chat, up to the photo.
    ChatWindow& chats = *game.Get<WindowsSystem>().GetWindow<ChatWindow>();
    // Buttons are asked of the window itself: number 0 is the first chat, and StartButton then
    // begins it.
    game.Tap(chats.GetTutorialButton(0)->GetNode());
    game.RunFor(1);
    game.Tap(chats.GetTutorialButton(ChatWindow::StartButton)->GetNode());
    game.RunFor(2.5F);
    game.Screenshot("ChatWindowChoice");
    game.Tap("ChatWindow/Messages/Choice/Second");
    // The choice sets off further messages, which need these eight seconds to reach the photo.
    game.RunFor(8);
    game.Screenshot("ChatWindowPhoto");
}

TEST_F(Pictures, ContactsWindow) {
    Start();
    MeetTheCrew(game);
    game.Tap("MainWindow/Phone");
    game.RunFor(1);
    game.Tap("PhoneWindow/Contacts");
    game.RunFor(1);
    game.Screenshot("ContactsWindow");
    game.Tap("ContactsWindow/CharacterCardUi_2/Press");
    game.RunFor(1);
    game.Screenshot("ContactInfoWindow");
}

} // namespace tillside
