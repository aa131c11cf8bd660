// The records of a save, as Saves::Read reads them from the device or from an unpacked cloud save. The main snapshot
// holds the flags, params and progresses of the whole game, and every record is read by the same JSON layer. What reads
// must be written in a form that reads back the same.

#include "engine/base/error.h"
#include "engine/data/json.h"
#include "fuzz.h"
#include "online/saves/snapshots.h"

using namespace tillside;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const fuzz::Input input(data, size);
    std::optional<MainSnapshot> snapshot;
    try {
        snapshot = FromJson<std::optional<MainSnapshot>>(input.Text);
    } catch (const Error&) {
        return 0;
    }
    if (!snapshot)
        return 0;
    const std::string written = ToJson(*snapshot);
    std::string again;
    try {
        again = ToJson(FromJson<MainSnapshot>(written));
    } catch (const Error& failure) {
        fmt::print(stderr, "{}\n{}\n", failure.what(), written);
        fuzz::Require(false, "a record that was read can be written so that it reads again");
    }
    fuzz::Require(again == written, "a record reads back as it was written");
    return 0;
}
