// Reward strings, as the tables, the server and the store's packs give them: "Soft-500;Photo-1-7".

#include "core/balance/reward_string.h"
#include "engine/base/error.h"
#include "fuzz.h"

using namespace tillside;

// Each input is parsed twice, as a list and as a single item, under the same choice for unknown
// types.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const fuzz::Input input(data, size);
    // An odd first byte makes unknown types throw; an even one, or empty input, where Choice is 0,
    // makes them read as None.
    const UnknownType unknown = input.Choice % 2 ? UnknownType::Throws : UnknownType::ReadsAsNone;
    try {
        for (const Reward& reward : ParseRewards(input.Text, unknown))
            fuzz::Require(reward.Type != GameParamType::None, "a list of rewards ends before an item without a type");
        ParseRewardItem(input.Text, unknown);
    } catch (const Error&) {
        fuzz::Require(unknown == UnknownType::Throws, "only an unknown type throws, and only when asked to");
    }
    return 0;
}
