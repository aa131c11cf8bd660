#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"
#include "phone/mailbox/mail.h"
#include "screens/ports/mailbox.h"

#include <array>
#include <optional>
#include <vector>

namespace tillside {

class GameFlags;
class IInAppRewardSystem;
class ISaveSystem;
class ServerSystem;
class WindowsSystem;

// The player's mail, which the server keeps: the game fetches it at every level start and holds no save of its own.
class MailboxSystem final : public IMailbox, public IInitGameLogic, public IInitSceneObjects, public IResetGameLogic {
public:
    MailboxSystem();

    // In the order of the server's list.
    const std::vector<MailBoxItem>& GetMails() const { return _mails; }
    int GetUnreadCount() const override;

    // Asks the server for the three lists again; the mails are merged once all three have come.
    void UpdateMailsWithServer();

    // What the player does with one mail. Each refuses, changing nothing, a mail that it can't be done to.
    void SetReadFlag(int mailId);
    // False when the server refused, and the mail stays claimable. The rewards are paid only after the server agreed.
    Task<bool> TryClaimReward(int mailId);
    void Remove(int mailId);
    // Every mail that is read and has nothing left to take.
    void RemoveAll();

    void InitGameLogic() override;
    void InitSceneObjects() override;
    void ResetGameLogic() override;

private:
    // The full list, the read and the rewarded ones, in the order that they are asked for.
    enum class List { All, Read, Rewarded };
    static constexpr int ListCount = 3;

    Task<> Fetch(List list);
    void OnListAnswer(List list, const std::string& answer);
    void Merge();
    MailBoxItem* Find(int mailId);

    Inject<ServerSystem> _server{this};
    Inject<IInAppRewardSystem> _rewards{this};
    Inject<ISaveSystem> _saves{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};

    std::vector<MailBoxItem> _mails;
    std::array<std::optional<std::vector<MailConfig>>, ListCount> _answers;
};

} // namespace tillside
