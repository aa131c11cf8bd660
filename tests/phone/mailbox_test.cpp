#include "core/text/localization.h"
#include "economy/currency/currency_system.h"
#include "phone/mailbox/mailbox_system.h"
#include "phone/ports/mailbox_windows.h"
#include "standin/handlers/mail.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

using enum GameParamType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Account = "local-player";
// The star stands for a single mail's part of the route, so faults set here strike claims and
// leave the requests for the lists alone.
constexpr const char* ClaimRoute = "GET /api/emails/*";

// Parts are split at semicolons and read as type, amount, id: "Photo-1-7" is one of photo 7. Empty
// parts are skipped and the case of a type is ignored. The first part with an unknown type, None,
// or an amount that is missing or zero ends the reading, so "Soft-100;Box1-0;Hard-5" keeps only
// the 100 Soft. An id that can't be read becomes 0 and does not stop it.
TEST(MailRewards, ReadUpToTheFirstItemWithoutATypeOrAnAmount) {
    const struct {
        const char* Text;
        std::vector<Reward> Rewards;
    } cases[] = {
        {"", {}},
        {"Soft-100;Box1-0;Hard-5", {{Soft, 0, 100}}},
        {";soft-1.5;;HARD-2", {{Soft, 0, 1.5F}, {Hard, 0, 2}}},
        {"Photo-1-7;Box2-1-x", {{Photo, 7, 1}, {Box2, 0, 1}}},
        {"Soft;Hard-5", {}},
        {"Coins-5;Soft-1", {}},
        {"None-5", {}},
    };
    for (const auto& [text, rewards] : cases)
        EXPECT_EQ(ParseMailRewards(text), rewards) << text;
}

class Mailbox : public Play {
protected:
    MailboxSystem& Mails() { return game.Get<MailboxSystem>(); }
    double Balance(GameParamType type) { return game.Get<ICurrencySystem>().GetCurrencyValue(type); }

    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const MailBoxItem& mail : Mails().GetMails())
            ids.push_back(mail.ID);
        return ids;
    }
    // The task makes progress only while the game runs, so the result is asked for after RunUntil
    // has seen it done. False covers both a failed request and a mail already claimed.
    bool Claim(int id) {
        const Task<bool> claim = Mails().TryClaimReward(id);
        EXPECT_TRUE(game.RunUntil([&] { return claim.IsDone(); }));
        return claim.GetResult();
    }
    // The server numbers mails in the order they are sent, so these get the ids 1 to 3: one
    // without rewards, one with gems, one with coins and tickets. They must be there before Start
    // for the first load to find them.
    void StartWithMails() {
        world.Server.SendMail(Account, {.Title = "MAIL_WELCOME_TITLE", .Text = "MAIL_WELCOME_TEXT"});
        world.Server.SendMail(Account, {.Title = "MAIL_GIFT_TITLE", .Text = "MAIL_GIFT_TEXT", .Rewards = "Hard-20"});
        world.Server.SendMail(Account, {.Title = "MAIL_HARBOUR_TITLE", .Text = "T", .Rewards = "Soft-500;Tickets-2"});
        game.Start(PastTutorial());
        ASSERT_TRUE(game.RunUntil([&] { return Mails().GetMails().size() == 3; }));
    }
};

TEST_F(Mailbox, AMailIsReadClaimedOnceAndRemovedOnlyWhenNothingIsLeftInIt) {
    StartWithMails();
    const std::vector<MailBoxItem>& mails = Mails().GetMails();
    EXPECT_TRUE(mails[0].Claim) << "nothing to take";
    EXPECT_FALSE(mails[1].Claim);
    EXPECT_EQ(Mails().GetUnreadCount(), 3);

    // Reading mail 1 takes the unread count from 3 to 2. Below, the successful claim of mail 3
    // also marks it read, while the refused claim of mail 2 leaves it unread, hence 1.
    Mails().SetReadFlag(1);
    EXPECT_EQ(Mails().GetUnreadCount(), 2);
    const double soft = Balance(Soft);
    const double hard = Balance(Hard);
    const double tickets = Balance(Tickets);
    // The fault is good for one request, so it hits the claim of mail 2 and the claim of mail 3
    // goes through.
    world.Server.Fail(ClaimRoute, Fault::Status(500), 1);
    EXPECT_FALSE(Claim(2));
    EXPECT_TRUE(Claim(3));
    EXPECT_FALSE(Claim(3));
    game.RunFor(1);
    EXPECT_EQ(Balance(Soft), soft + 500);
    EXPECT_EQ(Balance(Tickets), tickets + 2);
    EXPECT_EQ(Balance(Hard), hard);
    EXPECT_EQ(Mails().GetUnreadCount(), 1);

    // Mail 2 still holds its gems, so neither call may take it away. RemoveAll takes mails 1 and
    // 3, which have nothing left to give.
    Mails().Remove(2);
    Mails().RemoveAll();
    EXPECT_THAT(Ids(), ElementsAre(2));
    // The restart loads the lists from the server again, which shows that the removals and the
    // read flags were kept there and not just in the running game.
    game.Restart();
    ASSERT_TRUE(game.RunUntil([&] { return !Mails().GetMails().empty(); }));
    EXPECT_THAT(Ids(), ElementsAre(2));
    EXPECT_EQ(Mails().GetUnreadCount(), 1);
    EXPECT_TRUE(Claim(2));
    game.RunFor(1);
    EXPECT_EQ(Balance(Hard), hard + 20);
    EXPECT_FALSE(Claim(2));
    EXPECT_EQ(Balance(Hard), hard + 20);
}

// The server has taken the rewards, so paying them again from another try would pay twice.
TEST_F(Mailbox, AClaimWhoseAnswerIsLostPaysNothingThenOrLater) {
    StartWithMails();
    const double soft = Balance(Soft);
    // The server carries out the claim and only its answer is damaged. The fault is used up by the
    // first try, so the second one fails for another reason: the mail has already been claimed.
    world.Server.Fail(ClaimRoute, Fault::CutBody(), 1);
    EXPECT_FALSE(Claim(3));
    EXPECT_FALSE(Claim(3));
    game.Restart();
    ASSERT_TRUE(game.RunUntil([&] { return Mails().GetMails().size() == 3; }));
    // After the restart the server's list shows mail 3, at index 2, as claimed, though the player
    // never got its coins.
    EXPECT_TRUE(Mails().GetMails()[2].Claim);
    EXPECT_FALSE(Claim(3));
    EXPECT_EQ(Balance(Soft), soft);
}

// The server pays a mail once, so its rewards must not wait for a later upload: the cloud save wins at a start.
TEST_F(Mailbox, WhatAMailPaysSurvivesAKillRightAfterTheClaim) {
    StartWithMails();
    const double soft = Balance(Soft);
    const double tickets = Balance(Tickets);
    EXPECT_TRUE(Claim(3));
    // Long enough for an upload to be answered, and far shorter than the time between the regular uploads.
    game.RunFor(1);
    game.KillAndRestart();
    // Coins are held to a lower bound only, so any earned from elsewhere around the restart can't
    // fail the test. Tickets are compared exactly.
    EXPECT_GE(Balance(Soft), soft + 500);
    EXPECT_EQ(Balance(Tickets), tickets + 2);
}

// Gems that the server refuses are owed to the player and sent again at the next start, as for a purchase.
TEST_F(Mailbox, GemsThatTheServerRefusesAreOwedAndArriveAtTheNextStart) {
    StartWithMails();
    const double hard = Balance(Hard);
    world.Server.Fail("POST /api/me/params", Fault::Status(500), 1);
    // The claim succeeds because the mail itself was taken. The gems travel in a request of their
    // own, and that is the one refused, so the balance stays as it was until the restart sends
    // them again.
    EXPECT_TRUE(Claim(2));
    game.RunFor(2);
    EXPECT_EQ(Balance(Hard), hard);
    game.Restart();
    game.RunFor(2);
    EXPECT_EQ(Balance(Hard), hard + 20);
}

// One bad list out of the three is enough to leave the mailbox empty. Garbage and data of the
// wrong shape must also log an error, while a bad status, silence or absent data pass without one.
TEST_F(Mailbox, AListThatFailsLeavesTheMailboxEmptyUntilTheNextLevel) {
    const struct {
        const char* Name;
        Fault What;
        // How many list requests are answered normally before the fault strikes: 0 spoils the full
        // list, 1 the read list, 2 the rewarded one.
        int Skipped;
        const char* Error;
    } cases[] = {
        {"status on the full list", Fault::Status(503), 0, nullptr},
        {"silence on the read list", Fault::Silence(), 1, nullptr},
        {"garbage on the rewarded list", Fault::Garbage(), 2, "Mails list can't be read"},
        {"data that is no list of mails", Fault::Answer(R"({"data":{"id":1}})"), 0, "Mails list can't be read"},
        {"no data", Fault::Answer(R"({"total":0})"), 1, nullptr},
    };
    world.Server.SendMail(Account, {.Title = "T", .Text = "T"});
    for (const auto& [name, fault, skipped, error] : cases) {
        SCOPED_TRACE(name);
        if (error)
            errors.Expect(error);
        // A case must not inherit faults that an earlier one left unused.
        world.Server.ClearFaults();
        // Requests of one method go in order: all, read, rewarded.
        if (skipped > 0)
            world.Server.Fail("GET /api/emails", Fault::Delay(0), skipped);
        // Faults on a route are spent in the order they were set. The zero delays above change
        // nothing but use up the requests to be skipped, so this one meets the request after them.
        world.Server.Fail("GET /api/emails", fault, 1);
        game.IsRunning() ? game.Restart() : game.Start(PastTutorial());
        game.RunFor(3);
        EXPECT_THAT(Ids(), IsEmpty());
        EXPECT_EQ(Mails().GetUnreadCount(), 0);
    }
    // With the faults gone the mail appears under id 1, so the failed loads lost nothing on the
    // server.
    world.Server.ClearFaults();
    game.Restart();
    EXPECT_TRUE(game.RunUntil([&] { return Ids() == std::vector{1}; }));
}

// The mail button opens the list; a mail without rewards is read and removed, one with rewards claimed.
TEST_F(Mailbox, TheListClaimsAllButARefusedMailAndRemovesOnlyFinishedOnes) {
    world.Server.SendMail(Account, {.Title = "MAIL_WELCOME_TITLE", .Text = "MAIL_WELCOME_TEXT"});
    world.Server.SendMail(Account, {.Title = "MAIL_GIFT_TITLE", .Text = "MAIL_GIFT_TEXT", .Rewards = "Hard-20"});
    world.Server.SendMail(Account, {.Title = "MAIL_HARBOUR_TITLE", .Text = "T", .Rewards = "Soft-500;Tickets-2"});
    world.Server.SendMail(Account, {.Title = "MAIL_GIFT_TITLE", .Text = "T", .Rewards = "Tickets-1"});
    game.Start(PastTutorial());
    ASSERT_TRUE(game.RunUntil([&] { return Mails().GetMails().size() == 4; }));
    const double soft = Balance(Soft);
    const double hard = Balance(Hard);
    const double tickets = Balance(Tickets);
    game.Tap("MainWindow/Corner/Mail");
    game.WaitFor("MailboxWindow");
    // The count stands between markup tags in the title, so the brackets keep 4 from matching part
    // of a longer number.
    EXPECT_THAT(game.TextOf("MailboxWindow/Ribbon/Title"), testing::HasSubstr(">4<"));
    game.Tap("MailboxWindow/List/Open");
    game.WaitFor("MailboxMassageWindow");
    EXPECT_FALSE(game.IsShown("MailboxMassageWindow/Claim")) << "the first mail brings nothing";
    EXPECT_TRUE(game.IsShown("MailboxMassageWindow/Remove"));
    EXPECT_EQ(Mails().GetUnreadCount(), 3);
    game.Tap("MailboxMassageWindow/Close");
    game.WaitUntilGone("MailboxMassageWindow");

    // Claims go one at a time, oldest first: the gems' mail, the coins', the tickets'.
    world.Server.Fail(ClaimRoute, Fault::Delay(0), 1);
    // Mail 1 has nothing to take and is passed over. The idle fault above goes to mail 2, so this
    // one strikes mail 3, and the run must still go on to mail 4.
    world.Server.Fail(ClaimRoute, Fault::Status(500), 1);
    game.Tap("MailboxWindow/ClaimAll");
    // Index 3 is the last mail in the run, so its claim marks the end of the whole round.
    ASSERT_TRUE(game.RunUntil([&] { return Mails().GetMails()[3].Claim; }));
    game.RunFor(2);
    EXPECT_EQ(Balance(Hard), hard + 20);
    EXPECT_EQ(Balance(Tickets), tickets + 1);
    EXPECT_EQ(Balance(Soft), soft);
    EXPECT_FALSE(Mails().GetMails()[2].Claim) << "refused";
    game.Tap("MailboxWindow/RemoveAll");
    EXPECT_THAT(Ids(), ElementsAre(3));
    EXPECT_EQ(Mails().GetUnreadCount(), 1);

    // Mail 3 is the only one left, so the list's first Open button now belongs to it. Opening it
    // reads it, and with the fault spent its claim succeeds this time.
    game.Tap("MailboxWindow/List/Open");
    game.WaitFor("MailboxMassageWindow");
    EXPECT_EQ(Mails().GetUnreadCount(), 0);
    game.Tap("MailboxMassageWindow/Claim");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("MailboxMassageWindow/Remove"); }));
    EXPECT_EQ(Balance(Soft), soft + 500);
    EXPECT_EQ(Balance(Tickets), tickets + 1 + 2);
    game.Tap("MailboxMassageWindow/Remove");
    game.WaitFor("MailboxMessageRemovedWindow");
    game.Tap("MailboxMessageRemovedWindow/Continue");
    game.WaitUntilGone("MailboxMessageRemovedWindow");
    EXPECT_TRUE(game.IsShown("MailboxWindow/NoMessages"));
}

// Each language joins a name to its word for cards in its own way, so the name goes into the phrase.
TEST_F(Mailbox, AMailNamesTheCrewWhoseCardsItBringsAsTheLanguageDoes) {
    // Amount comes before id, so this is three cards of character 2, which is why the phrases end
    // in x3.
    world.Server.SendMail(Account, {.Title = "MAIL_GIFT_TITLE", .Text = "T", .Rewards = "Hard-20;CharacterCards-3-2"});
    game.Start(PastTutorial());
    ASSERT_TRUE(game.RunUntil([&] { return Mails().GetMails().size() == 1; }));
    for (const auto& [language, phrase] : {std::pair{Language::English, ">Priya cards</color> x3"},
                                           std::pair{Language::Deutsch, ">Priya-Karten</color> x3"},
                                           std::pair{Language::Turkish, ">Priya kartı</color> x3"}}) {
        // The language is set before the window opens, and the window is closed after each pass,
        // so each text is written anew in its own language.
        game.Get<Localization>().SetLanguage(language);
        game.Get<WindowsSystem>().OpenWindow<MailboxMassageWindow>({.MailId = Mails().GetMails()[0].ID});
        game.WaitFor("MailboxMassageWindow/Rewards");
        EXPECT_THAT(game.TextOf("MailboxMassageWindow/Rewards"), testing::HasSubstr(phrase));
        game.Get<WindowsSystem>().CloseAllWindows();
        game.WaitUntilGone("MailboxMassageWindow");
    }
}

// A mail does wait on the server, and the empty request log shows that the game never asked for
// it, rather than asking and failing.
TEST_F(Mailbox, OfflineThereIsNoMail) {
    world.Server.SendMail(Account, {.Title = "T", .Text = "T"});
    game.Start(Offline());
    game.RunFor(2);
    EXPECT_THAT(Ids(), IsEmpty());
    EXPECT_THAT(world.Server.GetRequests("GET /api/emails"), IsEmpty());
}

} // namespace
} // namespace tillside
