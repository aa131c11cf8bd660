/*
 * Shows one mail and lets the player claim its rewards or remove it. Just the mail's ID is kept,
 * and the mail is looked up in the mailbox at each redraw. Claiming waits for the mailbox behind a
 * waiting window, then shows the rewards and refreshes the mail's row in the list window. Removing
 * redraws that list, closes this window and opens the notice, whose button closes it.
 */
#include "phone/mailbox/mailbox_massage_window.h"

#include "core/media/sound_events.h"
#include "core/text/pretty_print.h"
#include "economy/ports/resource_flights.h"
#include "engine/base/strings.h"
#include "phone/mailbox/mailbox_system.h"
#include "phone/mailbox/mailbox_window.h"
#include "phone/ports/mailbox_windows.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

class WaitingWindow;

REGISTER_COMPONENT(MailboxMassageWindow);
REGISTER_COMPONENT(MailboxMessageRemovedWindow);

namespace {

// Dark enough to read on the letter paper.
constexpr std::string_view CardColor = "#c7771a";

// A mail's text breaks its lines at "%".
std::string WithLineBreaks(std::string_view text) {
    // The last piece gets a break too: "Hello%Bye" becomes two lines, each ending in one.
    std::string broken;
    for (const std::string_view line : Split(text, '%'))
        broken.append(line).append("\n");
    return broken;
}

std::string Amount(float amount) {
    return PrettyPrint::ToFormattedString(amount);
}

} // namespace

MailboxMassageWindow::MailboxMassageWindow() = default;

void MailboxMassageWindow::Init() {
    _claim->SetCallback({this, &MailboxMassageWindow::OnPressesClaim});
    _remove->SetCallback({this, &MailboxMassageWindow::OnPressedRemove});
    BaseWindow::Init();
}

bool MailboxMassageWindow::CanOpen(const WindowParams& params) {
    return params.Find<MailboxMassageWindow>() && BaseWindow::CanOpen(params);
}

void MailboxMassageWindow::Open(const WindowParams& params) {
    const MailboxMessageParams* shown = params.Find<MailboxMassageWindow>();
    _mailId = shown ? shown->MailId : 0;
    // Done before drawing. The mailbox ignores a mail that is unknown or already read, so opening
    // the same mail again sends no second request.
    _mailbox->SetReadFlag(_mailId);
    Redraw();
    BaseWindow::Open(params);
}

void MailboxMassageWindow::UpdateLocalization() {
    _claim->SetText(Dimmed(PrettyPrint::ToLocalized("CLAIM")));
    _remove->SetText(Dimmed(PrettyPrint::ToLocalized("REMOVE")));
    // The title, body and rewards are translated as they are drawn, so a new language needs the
    // whole mail drawn again.
    Redraw();
    BaseWindow::UpdateLocalization();
}

// The pointer leads into the mailbox's own vector and is good only until mails are merged or
// erased. Look the mail up again after a wait instead of keeping it. Null when the mail has left
// the list.
const MailBoxItem* MailboxMassageWindow::FindItem() const {
    const std::vector<MailBoxItem>& mails = _mailbox->GetMails();
    const auto found = std::ranges::find(mails, _mailId, &MailBoxItem::ID);
    return found == mails.end() ? nullptr : &*found;
}

void MailboxMassageWindow::Redraw() {
    const MailBoxItem* item = FindItem();
    // For a mail that is gone, the last texts and buttons stay as they are.
    if (!item)
        return;
    _title->SetText(PrettyPrint::ToLocalized(item->Data.title));
    _body->SetText(WithLineBreaks(PrettyPrint::ToLocalized(item->Data.text)));
    _rewards->SetText(DescribeRewards(*item));
    _attachments->SetActive(!item->RewardsData.empty());
    RedrawButtons(*item);
}

void MailboxMassageWindow::RedrawButtons(const MailBoxItem& item) {
    // Exactly one of the two buttons shows. A mail without rewards counts as claimed from the
    // start, so it offers removal at once.
    _claim->GetNode().SetActive(!item.Claim);
    _remove->GetNode().SetActive(item.Claim);
}

std::string MailboxMassageWindow::DescribeRewards(const MailBoxItem& item) const {
    std::string text;
    for (const Reward& reward : item.RewardsData) {
        switch (reward.Type) {
        case GameParamType::CharacterCards:
            // The name goes into the phrase: languages join it to the word for cards each in their own way.
            text += fmt::format("<color={}>{}</color> x{} ", CardColor,
                                ReplaceAll(PrettyPrint::ToLocalized("CHAR_CARDS_REWARD"), "%1",
                                           PrettyPrint::ToLocalized(fmt::format("CHARACTER_NAME_{}", reward.Id))),
                                Amount(reward.Amount));
            break;
        // Item cards are drawn by their own picture: Id 7 uses the sprite "item_7", followed by
        // the amount.
        case GameParamType::ItemCards:
            text += SpriteTag(fmt::format("item_{}", reward.Id)) + Amount(reward.Amount) + " ";
            break;
        // The other types are told apart by type alone, and the Id plays no part.
        default: text += PriceSprite(reward.Type) + Amount(reward.Amount) + " "; break;
        }
    }
    return text;
}

Task<> MailboxMassageWindow::OnPressesClaim() {
    // Copied before the wait, so that the claim and the redraw of the list's row concern the same
    // mail.
    const int mailId = _mailId;
    // Taken at the press, as the button is hidden once the mail is claimed.
    const Vec2 from = _claim->GetNode().GetPosition().XY();
    _windows->ActivateWindow<WaitingWindow>();
    if (co_await _mailbox->TryClaimReward(mailId)) {
        if (const MailBoxItem* item = FindItem()) {
            for (const Reward& reward : item->RewardsData) {
                // The mailbox has already granted the rewards by now. Character and item cards get
                // no bubble.
                if (reward.Type != GameParamType::CharacterCards && reward.Type != GameParamType::ItemCards)
                    _bubbles->SpawnResourceBubble(reward.Type, reward.Amount, PurchaseFlight(from));
            }
            SoundEvents::Play(GameSoundType::ClaimMailboxReward);
            RedrawButtons(*item);
        }
        if (MailboxWindow* list = _windows->GetWindow<MailboxWindow>())
            list->RedrawMessage(mailId);
    }
    // Reached after a refusal too, when the claim button stays for another try.
    _windows->DeactivateWindow<WaitingWindow>();
}

void MailboxMassageWindow::OnPressedRemove() {
    // The button shows for a claimed mail, and opening marked it read, which together are what the
    // mailbox asks for. It must come before the list is redrawn, or the list would still show the
    // mail.
    _mailbox->Remove(_mailId);
    if (MailboxWindow* list = _windows->GetWindow<MailboxWindow>())
        list->Redraw();
    Close();
    _windows->OpenWindow<MailboxMessageRemovedWindow>();
}

void MailboxMessageRemovedWindow::Init() {
    _continue->SetCallback({this, &MailboxMessageRemovedWindow::Close});
    BaseWindow::Init();
}

} // namespace tillside
