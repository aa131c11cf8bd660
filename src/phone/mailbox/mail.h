#pragma once

#include "core/vocabulary/reward.h"
#include "engine/data/reflect.h"

#include <string>
#include <string_view>
#include <vector>

namespace tillside {

// A mail as the server sends it. The title and text are localization tokens, or the words themselves; "%" in the
// text breaks the line.
struct MailConfig {
    int id = 0;
    std::string title;
    std::string text;
    std::string rewards;

    RECORD(id, title, text, rewards)
};

// The rewards of a mail's reward string, up to the first item that has no type or no amount.
std::vector<Reward> ParseMailRewards(std::string_view text);

// A mail of the player's mailbox.
struct MailBoxItem {
    explicit MailBoxItem(MailConfig mail)
        : ID(mail.id), Data(std::move(mail)), RewardsData(ParseMailRewards(Data.rewards)), Claim(RewardsData.empty()) {}

    void SetStateToRead() { Read = true; }
    void SetRewardClaimed() {
        if (Claim)
            return;
        Read = true;
        Claim = true;
    }
    // Only such a mail can be removed.
    bool IsDone() const { return Read && Claim; }

    int ID;
    MailConfig Data;
    std::vector<Reward> RewardsData;
    bool Read = false;
    // Its rewards were taken, or it has none.
    bool Claim;
};

} // namespace tillside
