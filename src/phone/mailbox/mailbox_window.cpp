/*
 * Fills a fixed set of rows from the mailbox's list and keeps the unread count in the title. While
 * the window is open, the mailbox's update event drives Redraw, and the handlers of the two bulk
 * buttons call it themselves as well. A row keeps just the id of its mail and passes it to the
 * mail's own window when pressed. Claiming everything is a coroutine that waits for one answer
 * after another and sends the granted resources flying from the button.
 */
#include "phone/mailbox/mailbox_window.h"

#include "core/media/sound_events.h"
#include "core/text/pretty_print.h"
#include "economy/ports/resource_flights.h"
#include "phone/mailbox/mailbox_system.h"
#include "phone/ports/mailbox_windows.h"
#include "store/purchases/purchase_bubbles.h"
#include "ui/ports/badge_factory.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

class WaitingWindow;

REGISTER_COMPONENT(MailboxMessageUI);
REGISTER_COMPONENT(MailboxWindow);

namespace {

constexpr std::string_view UnreadColor = "FFD25A";

// Cards have a window of their own when they are granted; the rest fly to their counters.
bool Flies(GameParamType type) {
    return type != GameParamType::CharacterCards && type != GameParamType::ItemCards;
}

} // namespace

void MailboxMessageUI::Init() {
    _button->SetCallback({this, &MailboxMessageUI::OnPressed});
}

void MailboxMessageUI::Show(const MailBoxItem& item) {
    GetNode().SetActive(true);
    _mailId = item.ID;
    Redraw(item);
}

// Also runs for a row that is already on show, so both icons are set each time instead of relying
// on their earlier state.
void MailboxMessageUI::Redraw(const MailBoxItem& item) {
    const std::string title = PrettyPrint::ToLocalized(item.Data.title);
    _title->SetText(item.Read ? Dimmed(title) : title);
    _unreadIcon->SetActive(!item.Read);
    _readIcon->SetActive(item.Read);
}

// An id of 0 marks the row as free, so RedrawMessage doesn't take it for the row of a mail it once
// showed.
void MailboxMessageUI::Reset() {
    _mailId = 0;
    GetNode().SetActive(false);
}

void MailboxMessageUI::OnPressed() {
    _windows->OpenWindow<MailboxMassageWindow>({.MailId = _mailId});
}

MailboxWindow::MailboxWindow() = default;

void MailboxWindow::Init() {
    for (const Handle<MailboxMessageUI>& row : _rows)
        row->Init();
    _removeAll->SetCallback({this, &MailboxWindow::OnPressedRemoveAll});
    _claimAll->SetCallback({this, &MailboxWindow::OnPressedClaimAll});
    BaseWindow::Init();
}

void MailboxWindow::UpdateLocalization() {
    _removeAll->SetText(Dimmed(PrettyPrint::ToLocalized("REMOVE_ALL")));
    _claimAll->SetText(Dimmed(PrettyPrint::ToLocalized("CLAIM_ALL")));
    // Kept without the count, so that RedrawTitle can build the whole title again whenever the
    // count changes.
    _titleText = PrettyPrint::ToLocalized("MAILBOX");
    RedrawTitle();
    BaseWindow::UpdateLocalization();
}

void MailboxWindow::Open(const WindowParams& params) {
    // Drawn once directly, since the event tells only of updates that come after the subscription.
    Redraw();
    _mailbox->OnMailsUpdate.Add(this, &MailboxWindow::Redraw);
    BaseWindow::Open(params);
}

void MailboxWindow::Close() {
    _mailbox->OnMailsUpdate.Remove(this, &MailboxWindow::Redraw);
    BaseWindow::Close();
}

// Mails beyond the lines are not shown; the title counts them all.
void MailboxWindow::Redraw() {
    // Every row is freed first, so a shorter list leaves no old mail behind: with 5 rows and 2
    // mails, the last 3 rows stay hidden.
    for (const Handle<MailboxMessageUI>& row : _rows)
        row->Reset();
    const std::vector<MailBoxItem>& mails = _mailbox->GetMails();
    const std::size_t shown = std::min(mails.size(), _rows.size());
    for (std::size_t index = 0; index < shown; ++index)
        _rows[index]->Show(mails[index]);
    RedrawTitle();
    _noMessages->SetActive(shown == 0);
}

void MailboxWindow::RedrawTitle() {
    const int unread = _mailbox->GetUnreadCount();
    _title->SetText(unread > 0 ? fmt::format("{} (<color=#{}>{}</color>)", _titleText, UnreadColor, unread)
                               : _titleText);
}

void MailboxWindow::RedrawMessage(int mailId) {
    const auto& mails = _mailbox->GetMails();
    // A mail that has left the list, or that has no row, changes no row; the title, the badge and
    // the sound follow all the same.
    const auto mail = std::ranges::find(mails, mailId, &MailBoxItem::ID);
    for (const Handle<MailboxMessageUI>& row : _rows) {
        if (mail != mails.end() && row->GetMailId() == mailId)
            row->Redraw(*mail);
    }
    RedrawTitle();
    _badges->UpdateBadges(BadgeNotificationType::MailBox);
    SoundEvents::Play(GameSoundType::ClaimMailboxReward);
}

void MailboxWindow::OnPressedRemoveAll() {
    _mailbox->RemoveAll();
    Redraw();
    _badges->UpdateBadges(BadgeNotificationType::MailBox);
}

// One claim at a time, over the ids as they were: a refused one is left for later.
Task<> MailboxWindow::OnPressedClaimAll() {
    _windows->ActivateWindow<WaitingWindow>();
    // Ids are copied out because the list may change during the waits, and references into it
    // might not outlive that.
    std::vector<int> unclaimed;
    for (const MailBoxItem& mail : _mailbox->GetMails()) {
        if (!mail.Claim)
            unclaimed.push_back(mail.ID);
    }
    const Vec2 from = _claimAll->GetNode().GetPosition().XY();
    for (const int id : unclaimed) {
        if (!co_await _mailbox->TryClaimReward(id))
            continue;
        // Searched afresh after the wait. A mail that is no longer listed gets no flight, though
        // its claim went through.
        const auto& mails = _mailbox->GetMails();
        const auto mail = std::ranges::find(mails, id, &MailBoxItem::ID);
        if (mail == mails.end())
            continue;
        for (const Reward& reward : mail->RewardsData) {
            if (Flies(reward.Type))
                _bubbles->SpawnResourceBubble(reward.Type, reward.Amount, PurchaseFlight(from));
        }
    }
    Redraw();
    _badges->UpdateBadges(BadgeNotificationType::MailBox);
    _windows->DeactivateWindow<WaitingWindow>();
}

} // namespace tillside
