#pragma once

#include <string>

namespace tillside {

// A mail as it is written: texts that are localization tokens or plain words, and a reward string.
struct Mail {
    std::string Title;
    std::string Text;
    std::string Rewards = {};
};

} // namespace tillside
