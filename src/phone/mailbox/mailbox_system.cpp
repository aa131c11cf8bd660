/*
 * Builds the mail list from three server answers and carries out reading, claiming and removing.
 * Each answer fills its own slot, and the merge runs when no slot is empty, marking the mails of
 * the full list by the other two. Reading and removing change the local list without waiting for
 * the server, whereas claiming pays only after it agrees. Merges, reads and removals are announced
 * through OnMailsUpdate.
 */
#include "phone/mailbox/mailbox_system.h"

#include "core/state/game_flags.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "store/purchases/in_app_reward_system.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {
namespace {

// A list's answer. Without "data" the server has said nothing about the list.
struct MailList {
    std::optional<std::vector<MailConfig>> data;

    RECORD(data)
};

bool Holds(const std::vector<MailConfig>& list, int mailId) {
    return std::ranges::any_of(list, [mailId](const MailConfig& mail) { return mail.id == mailId; });
}

} // namespace

MailboxSystem::MailboxSystem() = default;

int MailboxSystem::GetUnreadCount() const {
    return static_cast<int>(std::ranges::count(_mails, false, &MailBoxItem::Read));
}

void MailboxSystem::UpdateMailsWithServer() {
    // Emptied slots make the merge wait for new answers. Until then _mails keeps the previous
    // list.
    _answers = {};
    for (const List list : {List::All, List::Read, List::Rewarded})
        Fetch(list);
}

Task<> MailboxSystem::Fetch(List list) {
    const std::optional<std::string> answer =
        co_await _server->RequestMailsList(list == List::Read, list == List::Rewarded);
    // With no answer the slot stays empty, so the merge waits and the mails stay as they were.
    if (answer)
        OnListAnswer(list, *answer);
}

void MailboxSystem::OnListAnswer(List list, const std::string& answer) {
    // An empty answer notifies the listeners but fills no slot.
    if (answer.empty()) {
        OnMailsUpdate();
        return;
    }
    try {
        const MailList read = FromJson<MailList>(answer);
        if (!read.data)
            return;
        _answers[static_cast<int>(list)] = read.data;
    } catch (const Error& error) {
        LogError("Mails list can't be read: {}", error.what());
        return;
    }
    // The answers may come in any order; whichever fills the last slot starts the merge.
    if (std::ranges::all_of(_answers, [](const auto& kept) { return kept.has_value(); }))
        Merge();
}

void MailboxSystem::Merge() {
    const auto& [all, read, rewarded] = _answers;
    // Ends the life of every item, so pointers from Find must not be kept across a merge.
    _mails.clear();
    for (const MailConfig& mail : *all) {
        MailBoxItem& item = _mails.emplace_back(mail);
        // With mails 1, 2 and 3, of which 1 is read and 2 rewarded, 1 ends up read, 2 read and
        // claimed, and 3 unread.
        if (Holds(*read, mail.id))
            item.SetStateToRead();
        if (Holds(*rewarded, mail.id)) {
            // SetRewardClaimed returns early for a mail without rewards and would leave it unread,
            // so both flags are set directly.
            item.Read = true;
            item.Claim = true;
        }
    }
    OnMailsUpdate();
}

MailBoxItem* MailboxSystem::Find(int mailId) {
    const auto found = std::ranges::find(_mails, mailId, &MailBoxItem::ID);
    return found == _mails.end() ? nullptr : &*found;
}

void MailboxSystem::SetReadFlag(int mailId) {
    MailBoxItem* item = Find(mailId);
    if (!item || item->Read)
        return;
    _server->RequestSetMailReadFlag(mailId);
    item->SetStateToRead();
    OnMailsUpdate();
}

// The list may change while the server answers, so the mail is looked up again afterwards.
Task<bool> MailboxSystem::TryClaimReward(int mailId) {
    const MailBoxItem* asked = Find(mailId);
    // A mail without rewards is already marked as claimed, so it sends no request.
    if (!asked || asked->Claim)
        co_return false;
    if (!co_await _server->RequestMailRewardsObtain(mailId))
        co_return false;
    // A merge during the wait may have replaced the items, which would leave the earlier pointer
    // dangling.
    MailBoxItem* item = Find(mailId);
    if (!item)
        co_return false;
    // Gems that the server refuses are owed, and sent again at the next level start.
    _rewards->GrantPaidRewards(item->RewardsData, GetRewardPlace::Mailbox);
    // Marks the mail read as well, so it can be removed from now on.
    item->SetRewardClaimed();
    // The server will not pay this mail again, so what it paid must reach the cloud save before anything else can.
    _saves->Save();
    _saves->SaveToCloud();
    co_return true;
}

void MailboxSystem::Remove(int mailId) {
    const MailBoxItem* item = Find(mailId);
    // An unread or unclaimed mail stays, and the server isn't asked to delete it.
    if (!item || !item->IsDone())
        return;
    _server->RequestMailDelete(mailId);
    std::erase_if(_mails, [mailId](const MailBoxItem& mail) { return mail.ID == mailId; });
    OnMailsUpdate();
}

void MailboxSystem::RemoveAll() {
    // The test runs once for each mail, so its request goes out once for each one erased.
    std::erase_if(_mails, [this](const MailBoxItem& mail) {
        if (!mail.IsDone())
            return false;
        _server->RequestMailDelete(mail.ID);
        return true;
    });
    OnMailsUpdate();
}

void MailboxSystem::InitGameLogic() {
    UpdateMailsWithServer();
}

void MailboxSystem::InitSceneObjects() {
    // Comes before the button is updated, so a player who has finished the tutorial gets the
    // mailbox in this same start.
    if (!_flags->Has(GameFlag::MailBoxUnlocked) && _flags->Has(GameFlag::TutorialFinished))
        _flags->Set(GameFlag::MailBoxUnlocked, FlagScope::Global);
    if (BaseGamePlayElement* button = _windows->GetGamePlayElement(GamePlayElement::MailButton))
        button->SetActive(_flags->Has(GameFlag::MailBoxUnlocked), {.Hide = true});
}

void MailboxSystem::ResetGameLogic() {
    // Drops the listeners only; the mails stay until the next merge.
    OnMailsUpdate.Clear();
}

} // namespace tillside
