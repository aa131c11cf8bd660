/*
 * Tests what the game keeps on disk and how it survives failure. Most tests open a Preferences
 * store on a path in a temporary folder, change and flush it, then open the same path again, since
 * only a second store shows what really reached the file. Others break the file or the database
 * from outside and check what is refused, set aside or restored. The files, gzip and crypto tests
 * cover the plain functions in the same way, with edge lengths and damaged input.
 */
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/gzip.h"
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tillside {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::string path = folder.PathOf("preferences.db");
};

TEST_F(Storage, PreferencesKeepWhatWasFlushedAndNothingElse) {
    // Holds a zero byte, a byte that is not valid text and a quote that would end an SQL string.
    // The suffix keeps the letters beyond the zero.
    const std::string awkward = "a\0b\xff'; DROP TABLE preferences"s;
    {
        Preferences store(path);
        store.SetString("../key", awkward);
        store.SetString("digits", "007");
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        store.SetInt("int", -3);
        store.SetFloat("nan", NAN);
        store.SetFloat("whole", 2);
        store.Flush();
        store.DeleteKey("gone");
        store.Flush();
        // Neither this nor the next change is flushed, so the file must still hold all that the
        // second flush left.
        store.DeleteAll();
        store.SetInt("unflushed", 1);
    }
    Preferences store(path);
    EXPECT_THAT(store.GetKeys(), ElementsAre("../key", "digits", "empty", "int", "nan", "whole"));
    EXPECT_EQ(store.GetString("../key"), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    // An empty string counts as a stored value, so the fallback isn't used. For "whole" below it
    // is, because a number stored as a float isn't read as an int.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("int"), -3);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_EQ(store.GetInt("whole", 9), 9);

    store.DeleteAll();
    store.Flush();
    EXPECT_THAT(Preferences(path).GetKeys(), ElementsAre());
}

TEST_F(Storage, AFlushThatFailsHalfwayWritesNothingAndCanBeRepeated) {
    Preferences store(path);
    // A second connection whose trigger refuses the key "b". The store is opened first, because a
    // trigger can only be made on a table that exists.
    Database saboteur(path, "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_THROW(store.Flush(), Error);
    // "a" was acceptable, but it must not be written without "b".
    EXPECT_THAT(Preferences(path).GetKeys(), ElementsAre());

    saboteur.Run("DROP TRIGGER full");
    // Nothing is set again here: the store still holds the changes of the flush that failed.
    store.Flush();
    EXPECT_THAT(Preferences(path).GetKeys(), ElementsAre("a", "b"));
}

TEST_F(Storage, WhatIsFlushedBesideIsWrittenWholeAndInOrder) {
    {
        Preferences store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 1);
        store.FlushBeside();
        // Written in the wrong order, the first batch would bring back "b" and set "a" to 1 again.
        store.SetInt("a", 2);
        store.DeleteKey("b");
        store.FlushBeside();
        store.SetInt("c", 3);
        // After what was handed over.
        store.Flush();
        const Preferences flushed(path);
        EXPECT_THAT(flushed.GetKeys(), ElementsAre("a", "c"));
        EXPECT_EQ(flushed.GetInt("a"), 2);
        store.SetInt("c", 4);
        // Handed over just before the store closes, so 4 must be in the file, while the change
        // made after it is lost.
        store.FlushBeside();
        store.SetInt("unflushed", 1);
    }
    // What was handed over is written before the store goes.
    const Preferences store(path);
    EXPECT_THAT(store.GetKeys(), ElementsAre("a", "c"));
    EXPECT_EQ(store.GetInt("c"), 4);
}

TEST_F(Storage, AFlushBesideThatFailsIsToldByTheNextFlushAndItsChangesWaitForTheOneAfter) {
    Preferences store(path);
    Database saboteur(path, "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.FlushBeside();
    // FlushBeside itself doesn't throw. The next Flush reports its failure and writes nothing, and
    // the one after that writes the changes, which were kept.
    EXPECT_THAT([&] { store.Flush(); }, ThrowsMessage<Error>(HasSubstr("disk full")));
    EXPECT_THAT(Preferences(path).GetKeys(), ElementsAre());

    saboteur.Run("DROP TRIGGER full");
    store.Flush();
    EXPECT_THAT(Preferences(path).GetKeys(), ElementsAre("a", "b"));
}

TEST_F(Storage, EveryDamagedStoreIsSetAsideAsItWas) {
    {
        Preferences store(path);
        // Long enough to fill several pages, so that the file can be cut in half or damaged past
        // its beginning.
        store.SetString("save", std::string(20'000, 'x'));
        store.Flush();
    }
    const std::string whole = ReadFile(path);
    // The last one keeps the first 4096 bytes and overwrites the next 4096, so the file still
    // begins like a proper database.
    const std::string damaged[] = {"not a database at all", whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(4096, 4096, 4096, '\x5a')};
    for (const std::string& bytes : damaged) {
        WriteFileAtomically(path, bytes);
        Preferences store(path);
        EXPECT_FALSE(store.HasKey("save"));
        // No copy was ever kept here, so there is nothing to restore from and the store begins
        // empty.
        EXPECT_FALSE(store.WasRestored());
        store.SetInt("fresh", 1);
        store.Flush();
    }
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", path, index + 1)) == damaged[index]) << index;
}

TEST_F(Storage, ADamagedStoreStartsAgainFromItsLastWholeCopy) {
    const std::string copy = path + ".previous";
    {
        Preferences store(path);
        store.SetString("save", "kept");
        store.Flush();
        store.KeepCopy();
        // Neither what came after the copy, nor what was never flushed, is in it.
        store.SetString("save", "later");
        store.Flush();
        store.SetString("unflushed", "x");
        // Replaces the first copy. It holds "later", which was flushed, but not the pending
        // change, and "latest" comes too late for it.
        store.KeepCopy();
        store.SetString("save", "latest");
        store.Flush();
    }
    WriteFileAtomically(path, "not a database at all");
    {
        Preferences store(path);
        EXPECT_TRUE(store.WasRestored());
        EXPECT_THAT(store.GetKeys(), ElementsAre("save"));
        EXPECT_EQ(store.GetString("save"), "later");
        EXPECT_EQ(ReadFile(path + ".damaged-1"), "not a database at all");
        store.SetString("save", "after the restore");
        store.Flush();
    }
    EXPECT_EQ(Preferences(path).GetString("save"), "after the restore");
    // Only the opening that did the restoring says so; the repaired file then opens like any
    // other.
    EXPECT_FALSE(Preferences(path).WasRestored());

    // A copy that is damaged too is set aside as well, and the store starts empty.
    WriteFileAtomically(copy, "no copy either");
    WriteFileAtomically(path, "still not a database");
    const Preferences store(path);
    EXPECT_FALSE(store.WasRestored());
    EXPECT_THAT(store.GetKeys(), ElementsAre());
    // The numbers go on from damaged-1, which the earlier damage left behind, so nothing set aside
    // is overwritten.
    EXPECT_EQ(ReadFile(path + ".damaged-3"), "no copy either");
}

TEST_F(Storage, ADataFolderHasOneUserAtATimeAndMustBeWritable) {
    const std::string data = folder.PathOf("deep/data");
    {
        const DataFolder first(data);
        // The folder is held for as long as the first object lives. Once the block has ended, the
        // same path can be opened again.
        EXPECT_THAT([&] { DataFolder second(data); }, ThrowsMessage<Error>(HasSubstr("in use")));
    }
    EXPECT_NO_THROW(DataFolder{data});
    // What the data folder keeps under "lock" can't serve as a parent folder. /proc does exist but
    // takes no new files, hence the other message.
    EXPECT_THAT([&] { DataFolder below(data + "/lock/data"); }, ThrowsMessage<Error>(HasSubstr("Cannot create")));
    EXPECT_THAT([] { DataFolder system("/proc"); }, ThrowsMessage<Error>(HasSubstr("Cannot write")));
}

TEST(Files, AnUntrustedPathCannotLeaveItsRoot) {
    EXPECT_EQ(SafeJoin("/root", "a b/c.png"), "/root/a b/c.png");
    // Refused are an empty path, an absolute one, two that climb out, a backslash, a line break
    // and a zero byte. The third climbs only after first going down, so a look at the beginning
    // isn't enough.
    for (const std::string& path : {""s, "/etc/passwd"s, "../x"s, "a/../../x"s, "a\\b"s, "a\nb"s, "a\0b"s})
        EXPECT_FALSE(SafeJoin("/root", path)) << path;
}

TEST_F(Storage, AFileIsReadWholeWhateverItsLengthSays) {
    // Takes in the empty file, both sides of 65,536 and a length well past it. An empty file must
    // give an empty string, unlike a missing one, which gives no value.
    for (const size_t length : {0, 1, 65'535, 65'536, 200'001}) {
        std::string bytes(length, 'x');
        // Scatters changing letters through the text, so that a piece read twice or out of place
        // would show.
        for (size_t index = 0; index < length; index += 997)
            bytes[index] = static_cast<char>('a' + index % 26);
        WriteFileAtomically(path, bytes);
        EXPECT_TRUE(TryReadFile(path) == bytes) << length;
    }
    // The kernel's files say they are empty and are not.
    EXPECT_THAT(ReadFile("/proc/self/status"), HasSubstr("Name:"));
    EXPECT_FALSE(TryReadFile(folder.PathOf("missing")));
}

TEST(Gzip, RoundTripsWithinItsBoundAndRefusesDamage) {
    const std::string text(100'000, 'a');
    const std::string packed = Gzip(text);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_TRUE(Gunzip(packed, text.size()) == text);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // What can't be packed grows, and still fits in one step.
    std::string noise(100'000, '\0');
    // A fixed seed gives the same noise in every run. The arithmetic wraps at 32 bits, and the top
    // eight become the letter.
    uint32_t seed = 1;
    for (char& letter : noise)
        letter = static_cast<char>((seed = seed * 1'664'525 + 1'013'904'223) >> 24);
    EXPECT_TRUE(Gunzip(Gzip(noise)) == noise);

    // The bound is the largest length allowed: exactly the text's size passed above, and one less
    // is refused.
    EXPECT_THROW(Gunzip(packed, text.size() - 1), Error);
    std::string badChecksum = packed;
    // A gzip stream ends with four bytes of checksum and four of length, so the sixth from the end
    // lies in the checksum.
    badChecksum[packed.size() - 6] ^= 1;
    for (const std::string& bytes : {""s, "plain text"s, packed.substr(0, packed.size() - 1), badChecksum})
        EXPECT_THROW(Gunzip(bytes), Error);
}

TEST(Crypto, GivesTheKnownDigestAndFreshTokens) {
    // The expected value is the widely published SHA-256 example for this text.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_NE(SecureRandomToken(), SecureRandomToken());
}

} // namespace
} // namespace tillside
