// What the game server answers, over HTTP or on the socket: logins and their refusals, messages on the socket, and the
// records of events, rewards and leaderboards. Each is read as the client reads it; a reply that was read must be
// written so that it reads back the same.

#include "engine/base/error.h"
#include "engine/data/json.h"
#include "fuzz.h"
#include "online/rest/server_records.h"
#include "online/server/login_replies.h"

using namespace tillside;

namespace {

template <class Record>
void ReadAndWriteAgain(std::string_view reply) {
    std::string written;
    try {
        written = ToJson(FromJson<Record>(reply));
    } catch (const Error&) {
        return;
    }
    try {
        fuzz::Require(ToJson(FromJson<Record>(written)) == written, "a reply reads back as it was written");
    } catch (const Error& failure) {
        fmt::print(stderr, "{}\n{}\n", failure.what(), written);
        fuzz::Require(false, "a reply that was read can be written so that it reads again");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const fuzz::Input input(data, size);
    switch (input.Choice % 9) {
    case 0: try { ParseFromErrorUserNumericId(input.Text);
        } catch (const Error&) {
        }
        break;
    case 1: ReadSocketEvent(input.Text); break;
    case 2: ReadAndWriteAgain<LoginAcceptance>(input.Text); break;
    case 3: ReadAndWriteAgain<RemoteParamData>(input.Text); break;
    case 4: ReadAndWriteAgain<ServerEventsData>(input.Text); break;
    case 5: ReadAndWriteAgain<ServerEnteredEventsData>(input.Text); break;
    case 6: ReadAndWriteAgain<ServerEventsRewardData>(input.Text); break;
    case 7: ReadAndWriteAgain<ServerLeaderboardData>(input.Text); break;
    default: {
        // Either the reply as it came, or the same words whatever it held.
        const bool mayHoldToken = input.Text.find("token") != std::string_view::npos;
        fuzz::Require(WithoutToken(input.Text) == (mayHoldToken ? WithoutToken("token") : input.Text),
                      "a reply that may hold a token is not logged");
    }
    }
    return 0;
}
