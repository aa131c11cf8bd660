// The cloud save as the server hands it back: a reply that lists saves, an event's reply, or one record's data,
// gzipped or plain. Whatever reads must also pack again, and read back the same.

#include "engine/base/error.h"
#include "engine/storage/gzip.h"
#include "fuzz.h"
#include "online/saves/packed_save.h"

using namespace tillside;

namespace {

std::optional<PackedSaveData> Read(const fuzz::Input& input) {
    PackedSaveSaveData record;
    switch (input.Choice % 5) {
    case 0: return ReadMainSaveReply(input.Text);
    case 1: return ReadEventSaveReply(input.Text);
    case 2: record.SystemsDataBytes.assign(input.Text.begin(), input.Text.end()); break;
    case 3: record.SystemsData = input.Text; break;
    default: {
        // Well-formed gzip, so that the search reaches the JSON inside.
        const std::string packed = Gzip(input.Text);
        record.SystemsDataBytes.assign(packed.begin(), packed.end());
    }
    }
    return Unpack(record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::optional<PackedSaveData> save;
    try {
        save = Read({data, size});
    } catch (const Error&) {
        return 0;
    }
    if (!save)
        return 0;
    for (const Packing packing : {Packing::Compressed, Packing::Plain}) {
        const std::optional<PackedSaveData> again = Unpack(Pack(*save, packing));
        fuzz::Require(again && again->SystemsData == save->SystemsData, "a save packs and unpacks to itself");
    }
    return 0;
}
