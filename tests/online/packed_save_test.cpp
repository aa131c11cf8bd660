/*
 * Checks how a save is packed into JSON and read back from a server's reply. Pack makes the
 * record, ListOf wraps it as a reply, and the readers take it out again. Reading can give a save,
 * nothing, or an Error, and the tests keep the last two apart so that a damaged reply is not taken
 * for a missing save.
 */
#include "engine/base/error.h"
#include "engine/data/json.h"
#include "online/saves/packed_save.h"
#include "online/saves/snapshots.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

std::string ListOf(const std::string& record) {
    return R"({"data":[{"id":2,"data":)" + record + R"(},{"id":1,"data":"older and damaged"}]})";
}

TEST(PackedSave, ComesBackFromTheServerUnchanged) {
    const PackedSaveData save{.ModifyDate = DateTime::FromUnixSeconds(1'741'000'000),
                              .TotalPlaySeconds = 720,
                              .SystemsData = {{"Z", R"({"a":"\"\\ é"})"}, {"A", "[]"}}};
    const std::string compressed = ToJson(Pack(save));
    // The unset CreateDate is written as the Unix seconds of 1 January of year 1.
    EXPECT_THAT(compressed, testing::StartsWith(R"({"CreateDate":"-62135596800",)"));
    // 31 and 139 are the bytes that open a gzip stream.
    EXPECT_THAT(compressed, testing::HasSubstr(R"("SystemsData":"","SystemsDataBytes":[31,139,)"));

    // The record may be an object, the same object as text inside a JSON string, or uncompressed;
    // all three must read alike.
    for (const std::string& record : {compressed, ToJson(compressed), ToJson(Pack(save, Packing::Plain))}) {
        const PackedSaveData back = ReadMainSaveReply(ListOf(record)).value();
        EXPECT_EQ(back.SystemsData, save.SystemsData);
        EXPECT_EQ(back.CreateDate, DateTime());
        EXPECT_EQ(back.ModifyDate, save.ModifyDate);
        EXPECT_EQ(back.TotalPlaySeconds, 720);
    }
}

// A packer that is used again remembers records and gzip's stream, and must pack each save as a new one would.
TEST(PackedSave, APackerUsedAgainPacksEachSaveAsANewOneWould) {
    // Each save differs from the one before in a value, the order, the size or the number of
    // records, down to none, so anything left over in the packer would show.
    const std::vector<OrderedMap<std::string, std::string>> saves = {
        {{"A", R"({"n":1})"}, {"B", R"(["x"])"}},
        {{"A", R"({"n":2})"}, {"B", R"(["x"])"}},
        {{"B", R"(["x"])"}, {"A", R"({"n":2})"}},
        {{"A", R"({"n":2})"}, {"C", ""}, {"B", std::string(20'000, 'y')}},
        {{"A", R"({"n":1})"}},
        {},
    };
    SavePacker packer;
    for (const auto& systems : saves) {
        const PackedSaveData save{.TotalPlaySeconds = 5, .SystemsData = systems};
        for (const Packing packing : {Packing::Compressed, Packing::Plain})
            EXPECT_EQ(ToJson(packer.Pack(save, packing)), ToJson(Pack(save, packing))) << ToJson(systems);
        EXPECT_EQ(packer.Pack(save, Packing::Plain).SystemsData, ToJson(systems));
    }
}

TEST(PackedSave, OnlyAReplyThatSaysSoMeansThereIsNone) {
    for (const std::string& none :
         {std::string(R"({"data":[]})"), std::string(R"({"data":[{"id":1}]})"), ListOf("null"), ListOf("{}")})
        EXPECT_FALSE(ReadMainSaveReply(none)) << none;
    EXPECT_FALSE(ReadEventSaveReply(""));

    // A null list is an error, although a null record inside a list means that there is no save.
    for (const char* reply : {"", "null", "{}", "[]", R"({"data":null})", R"({"data":[7]})", "<html>"})
        EXPECT_THROW(ReadMainSaveReply(reply), Error) << reply;
    for (const char* record :
         {R"({"SystemsDataBytes":[1,2,3]})", R"({"SystemsData":"null"})", R"({"SystemsData":"{"})", "7"}) {
        EXPECT_THROW(ReadMainSaveReply(ListOf(record)), Error) << record;
        EXPECT_THROW(ReadEventSaveReply(fmt::format(R"({{"data":{}}})", record)), Error) << record;
    }
    // An object without data is an error, while the empty event reply above means none.
    EXPECT_THROW(ReadEventSaveReply(R"({"code":"busy"})"), Error);
}

TEST(PackedSave, TheMainSnapshotKeepsItsStoredForm) {
    // In doubles 0.1 + 0.2 is not exactly 0.3, so the stored text needs all 17 digits to read back
    // as the same value.
    const Snapshot state{
        3, {GameFlag::TutorialFinished}, {{GameParamOwnerType::CurrencySystem, GameParamType::Soft, 0.1 + 0.2}}, {}};
    // Flags, owners and types are stored as numbers, so renumbering those enumerators would change
    // the meaning of existing saves.
    EXPECT_EQ(ToJson(MainSnapshot{state}),
              R"({"_saveVersion":3,"_gameSettingsData":{"IsMuteMusic":false,"IsMuteSound":false,)"
              R"("IsDisablePushNotifications":false,"IsVibrationEnabled":false,"IsCloudSynActive":false},)"
              R"("_globalFlags":[2],"_globalParams":[{"Owner":1,"Type":1,"Value":0.30000000000000004}],)"
              R"("_globalProgresses":[]})");
}

} // namespace
} // namespace tillside
