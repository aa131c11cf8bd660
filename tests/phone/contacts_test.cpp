/*
 * Goes from the phone to the contacts and a card's details by taps, and checks who is listed, what
 * can be promoted and where the buttons lead. The fixture fixes the levels of cards 2 to 10 so
 * that just three of them are owned, and its helpers set copies and tokens to exact amounts. Most
 * checks depend on those amounts being in place before a window draws itself, so the tests prepare
 * cards and tokens first and tap afterwards. A promotion is followed into the piggy bank as well,
 * to show that other systems hear of it.
 */
#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/state/game_flags.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "phone/chat/chat_window.h"
#include "phone/contacts/card_upgrade.h"
#include "phone/contacts/contact_info_window.h"
#include "phone/contacts/contacts_window.h"
#include "store/piggy_bank/piggy_bank_system.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

#include <algorithm>

namespace tillside {
namespace {

// The contacts and a card's details, reached from the phone by taps.
class Contacts : public Play {
protected:
    void SetUp() override {
        Launch launch = Offline();
        // Locale is virtual and SetUp runs after construction, so a derived fixture changes the
        // language just by overriding it.
        launch.Locale = Locale();
        game.Start(launch);
        // All are reset to level 0, not owned, and three are then given a level. The owned
        // contacts are thus 2, 3 and 8, the order the arrows follow.
        for (const int id : {2, 3, 4, 5, 6, 7, 8, 9, 10})
            SetCard(id, 0, 0);
        SetCard(2, 3, 0);
        SetCard(3, 1, 0);
        SetCard(8, 2, 0);
    }

    CharacterCard& Card(int id) { return *game.Get<ICharacterCardFactory>().GetById(id); }
    // Sets both level and copies, so a call meant to change one has to repeat the other.
    void SetCard(int id, int level, int copies) {
        CharacterCardData data = Card(id).GetData();
        data.Level = level;
        data.Amount = copies;
        Card(id).SetData(data);
    }
    // The cost is that of the card's next promotion from its present level, so the level must be
    // set before this is asked.
    CardUpgradeCost Cost(int id) { return CardUpgradeCost::Of(Card(id), game.Get<IMath>()); }
    double Tokens() { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tokens); }
    // Spends all there is before adding, so the result is exactly the given amount whatever the
    // game started with.
    void SetTokens(double amount) {
        auto& currencies = game.Get<ICurrencySystem>();
        currencies.SpendCurrency(GameParamType::Tokens, Tokens(), SpendCurrencyPlace::None);
        currencies.AddCurrency(GameParamType::Tokens, amount, GetRewardPlace::None);
    }
    ContactsWindow& List() { return *game.Get<WindowsSystem>().GetWindow<ContactsWindow>(); }
    ContactInfoWindow& Info() { return *game.Get<WindowsSystem>().GetWindow<ContactInfoWindow>(); }
    void OpenContacts() {
        game.Tap("MainWindow/Phone");
        game.RunFor(1);
        game.Tap("PhoneWindow/Contacts");
        game.RunFor(1);
    }
    // The button is found by card id, and the card must be among the contacts, as the result is
    // used unchecked. A card that isn't owned has a button too.
    void OpenCard(int id) {
        game.Tap(List().GetTutorialButton(id)->GetNode());
        game.RunFor(1);
    }
    bool IsOpen(BaseWindow& window) { return !window.IsClosed(); }
    virtual std::string Locale() const { return "en"; }
};

class ContactsInRussian : public Contacts {
    std::string Locale() const override { return "ru"; }
};

// A quality word beside a character's name agrees with the character, not with the card.
TEST_F(ContactsInRussian, ACharactersQualityAgreesWithHerOrHisName) {
    // The details open only for an owned card, and SetUp left card 4 at level 0.
    SetCard(4, 1, 0);
    OpenContacts();
    // Cards 9 and 10 share a quality, as do 4 and 8, and within each pair only the ending differs.
    // A word chosen by quality alone would fail one of the two.
    const std::pair<int, const char*> expected[] = {
        {9, "Эпический"}, {10, "Эпическая"}, {4, "Редкий"}, {8, "Редкая"}, {2, "Обычная"}};
    for (const auto& [id, word] : expected)
        EXPECT_EQ(game.TextOf(fmt::format("ContactsWindow/CharacterCardUi_{}/Quality", id)), word) << id;
    for (const auto& [id, word] : {std::pair{4, "Редкий"}, std::pair{8, "Редкая"}}) {
        OpenCard(id);
        ASSERT_TRUE(IsOpen(Info()));
        EXPECT_EQ(game.TextOf("ContactInfoWindow/Quality"), word) << id;
        // The details are closed before the next card is opened, since the next tap has to reach
        // the contacts again.
        game.Get<WindowsSystem>().CloseWindow(&Info());
        game.RunFor(1);
    }
}

TEST_F(Contacts, OnlyOwnedWorkersAndManagersOpenAndTheBadgeShowsWhatCanBePromoted) {
    // Exactly the copies and the tokens needed for card 8, so its badge shows at the very limit;
    // card 2 has no copies and gets none.
    SetCard(8, 2, Cost(8).Cards);
    SetTokens(Cost(8).Price);
    OpenContacts();
    ASSERT_TRUE(IsOpen(List()));
    EXPECT_EQ(List().GetTutorialButton(1), nullptr) << "card 1 is nobody's contact";
    EXPECT_EQ(List().GetTutorialButton(42), nullptr);
    EXPECT_TRUE(Player::Find<Node>("ContactsWindow/CharacterCardUi_8/UpgradeBadge").IsActiveSelf());
    EXPECT_FALSE(Player::Find<Node>("ContactsWindow/CharacterCardUi_2/UpgradeBadge").IsActiveSelf());
    EXPECT_FALSE(Player::Find<Node>("ContactsWindow/CharacterCardUi_4/Level").IsActiveSelf()) << "not owned";

    OpenCard(4);
    EXPECT_TRUE(Info().IsClosed()) << "a card not yet owned opens nothing";
    OpenCard(2);
    ASSERT_TRUE(IsOpen(Info()));
    EXPECT_EQ(Info().GetShownCard()->GetId(), 2);
}

TEST_F(Contacts, PromotingTakesTheCopiesAndTheTokensAndIsRefusedWhenEitherIsShort) {
    // Taken at level 3, before the promotion; the cost is worked out again below for level 4.
    const CardUpgradeCost cost = Cost(2);
    SetCard(2, 3, cost.Cards + 2);
    SetTokens(cost.Price + 10);
    OpenContacts();
    OpenCard(2);
    game.Tap("ContactInfoWindow/Promote");
    EXPECT_EQ(Card(2).GetLevel(), 4);
    // Two copies and ten tokens were added on top of the cost, so these remainders show that
    // exactly the cost was taken.
    EXPECT_EQ(Card(2).GetAmount(), 2);
    EXPECT_EQ(Tokens(), 10);
    EXPECT_FALSE(Player::Find<BaseButton>("ContactInfoWindow/Promote").IsInteractable()) << "2 copies are too few";

    // Enough when drawn, but the tokens went before the press.
    SetCard(2, 4, Cost(2).Cards);
    SetTokens(Cost(2).Price);
    // Stepping to the next card and back draws card 2 again; until then the button would still
    // reflect the two copies left over.
    game.Tap("ContactInfoWindow/Right");
    game.Tap("ContactInfoWindow/Left");
    game.RunFor(1);
    ASSERT_TRUE(Player::Find<BaseButton>("ContactInfoWindow/Promote").IsInteractable());
    SetTokens(Cost(2).Price - 1);
    // Pressed on the button itself straight after the tokens change, while it is still drawn as
    // usable, so the refusal has to come from the press and not from a greyed button.
    Player::Find<BaseButton>("ContactInfoWindow/Promote").SimulateClick();
    EXPECT_EQ(Card(2).GetLevel(), 4) << "refused when short";
    EXPECT_EQ(Card(2).GetAmount(), Cost(2).Cards);
    EXPECT_FALSE(Player::Find<BaseButton>("ContactInfoWindow/Promote").IsInteractable());
}

TEST_F(Contacts, TheArrowsStepThroughTheOwnedCardsAndTheButtonsLeadToHerChatAndPhotos) {
    OpenContacts();
    // The first of the owned cards, so there is nothing to the left; the arrows stop at both ends
    // and don't wrap round.
    OpenCard(2);
    // Owned contacts in table order: 2, 3, 8.
    EXPECT_FALSE(Player::Find<BaseButton>("ContactInfoWindow/Left").IsInteractable());
    game.Tap("ContactInfoWindow/Right");
    game.RunFor(1);
    EXPECT_EQ(Info().GetShownCard()->GetId(), 3);
    game.Tap("ContactInfoWindow/Right");
    game.RunFor(1);
    EXPECT_EQ(Info().GetShownCard()->GetId(), 8);
    EXPECT_FALSE(Player::Find<BaseButton>("ContactInfoWindow/Right").IsInteractable());

    game.Tap("ContactInfoWindow/OpenChat");
    game.RunFor(1);
    EXPECT_TRUE(Info().IsClosed());
    ChatWindow& chats = *game.Get<WindowsSystem>().GetWindow<ChatWindow>();
    EXPECT_TRUE(IsOpen(chats));
    // The chat opens on the card that was on show, 8, and not on card 2, from which the details
    // were first opened.
    EXPECT_EQ(chats.GetOpenCharacter(), 8);

    // Her photos open over the contacts, where a tap reaches them.
    chats.ForceClose();
    OpenCard(2);
    game.Tap("ContactInfoWindow/OpenGallery");
    game.WaitFor("GalleryWindow");
    EXPECT_TRUE(Info().IsClosed());
    game.Tap("GalleryWindow/Close");
    game.WaitUntilGone("GalleryWindow");
    // Only the details gave way to the gallery, so closing it brings the player back to the
    // contacts.
    EXPECT_TRUE(IsOpen(List()));
}

TEST_F(Contacts, APromotionReachesWhatCountsTheTasksEventsAsThePiggyBankDoes) {
    game.Get<GameFlags>().Set(GameFlag::PiggyBankUnlocked, FlagScope::Global);
    const auto& rows = game.Get<GameBalanceConfigs>().MainGame().PiggyBankTasks;
    const auto row = std::ranges::find(rows, GameEvents::UpgradeCharacterCard, &PiggyBankTaskConfig::Type);
    // The row's points are what the last check adds up, so the test can't go on without it.
    ASSERT_NE(row, rows.end());
    const PiggyBankSystem& bank = game.Get<PiggyBankSystem>();
    // Noted beforehand so that the check measures the gain alone, whatever the bank already held.
    const int before = bank.CountHard();

    // Exactly enough for one promotion, so one event reaches the bank, which must grow by that
    // row's points once.
    SetCard(2, 3, Cost(2).Cards);
    SetTokens(Cost(2).Price);
    OpenContacts();
    OpenCard(2);
    game.Tap("ContactInfoWindow/Promote");
    game.RunFor(0.1f);
    EXPECT_EQ(Card(2).GetLevel(), 4);
    EXPECT_EQ(bank.CountHard(), before + row->Points);
}

} // namespace
} // namespace tillside
