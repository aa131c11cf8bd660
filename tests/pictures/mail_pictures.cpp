/*
 * Photographs the mailbox with three mails, one mail opened, the notice after a removal, and the
 * empty mailbox. The mails are sent before Start and awaited before a window opens.
 */
#include "phone/mailbox/mailbox_system.h"
#include "phone/ports/mailbox_windows.h"
#include "pictures/pictures.h"
#include "standin/handlers/mail.h"
#include "ui/windows/windows_system.h"

namespace tillside {

class MailboxMessageRemovedWindow;
// A declaration is enough, as the type is just a template argument to OpenWindow here.
class MailboxWindow;

namespace {

TEST_F(Pictures, Mailbox) {
    world.Server.SendMail("local-player", {.Title = "MAIL_WELCOME_TITLE", .Text = "MAIL_WELCOME_TEXT"});
    // Semicolons part the rewards. The first two are a kind and an amount, while the last two
    // carry one more number.
    world.Server.SendMail("local-player", {.Title = "MAIL_GIFT_TITLE",
                                           .Text = "MAIL_GIFT_TEXT",
                                           .Rewards = "Hard-20;Tickets-2;CharacterCards-3-2;Photo-1-2"});
    world.Server.SendMail("local-player",
                          {.Title = "MAIL_HARBOUR_TITLE", .Text = "MAIL_HARBOUR_TEXT", .Rewards = "Soft-500"});
    Start();
    // The mails arrive after the launch, and marking one as read needs it to be there.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<MailboxSystem>().GetMails().size() == 3; }));
    game.Get<MailboxSystem>().SetReadFlag(1);
    WindowsSystem& windows = game.Get<WindowsSystem>();
    windows.OpenWindow<MailboxWindow>();
    game.WaitFor("MailboxWindow");
    game.Screenshot("MailboxWindow");
    windows.OpenWindow<MailboxMassageWindow>({.MailId = 2});
    game.WaitFor("MailboxMassageWindow");
    game.Screenshot("MailboxMassageWindow");
    game.Tap("MailboxMassageWindow/Close");
    game.WaitUntilGone("MailboxMassageWindow");
    windows.OpenWindow<MailboxMassageWindow>({.MailId = 1});
    game.WaitFor("MailboxMassageWindow");
    game.Tap("MailboxMassageWindow/Remove");
    game.WaitFor("MailboxMessageRemovedWindow");
    game.Screenshot("MailboxMessageRemovedWindow");
}

TEST_F(Pictures, EmptyMailbox) {
    // Offline, no mail is fetched, so the list stays empty.
    Start(Offline());
    game.Get<WindowsSystem>().OpenWindow<MailboxWindow>();
    game.WaitFor("MailboxWindow");
    game.Screenshot("EmptyMailboxWindow");
}

} // namespace
} // namespace tillside
