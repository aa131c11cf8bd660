/*
 * Checks how values become JSON text and come back, with Scoop and Order as sample records that
 * between them hold numbers, text, an optional, lists and maps. ToJson and FromJson are mostly
 * tested against each other, ReadJsonInto lays text over a record that already has values, and
 * JsonMemo must give the same text as ToJson. Malformed or unfitting input must end in an Error
 * that names the place.
 */
#include "engine/base/date_time.h"
#include "engine/base/error.h"
#include "engine/data/json.h"
#include "engine/data/json_memo.h"
#include "engine/data/ordered_map.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Values are written as numbers, and read from a number or from a name in any case, such as
// "mint". A number outside the list, such as 9, survives a round trip.
ENUM(Flavour, Plain = -1, Mint = 4);

struct Scoop {
    Flavour Kind = Flavour::Plain;
    float Weight = 1;

    RECORD(Kind, Weight)
};

// Count and the nested Weight have defaults other than zero, so a test can tell a kept default
// from a value that was merely zeroed.
struct Order {
    int Count = 7;
    bool Paid = false;
    std::string Note;
    std::optional<double> Tip;
    Scoop Top;
    std::vector<Scoop> Scoops;
    OrderedMap<std::string, int> Extras;
    std::map<int, Flavour> ByTable;

    // Members are written in the order listed here, which the round trip test compares letter by
    // letter.
    RECORD(Count, Paid, Note, Tip, Top, Scoops, Extras, ByTable)
};

// Extras holds z before a, so a map that sorted its keys would fail. ByTable's int key 3 has to
// become the text "3", as JSON keys are strings, and the float 0.1 must not grow extra digits.
TEST(Json, ARecordRoundTripsInFieldAndInsertionOrder) {
    const std::string text = R"({"Count":-2,"Paid":true,"Note":"a\"\né","Tip":null,"Top":{"Kind":4,"Weight":0.1},)"
                             R"("Scoops":[{"Kind":-1,"Weight":2},{"Kind":9,"Weight":0}],"Extras":{"z":1,"a":2},)"
                             R"("ByTable":{"3":4}})";
    const auto order = FromJson<Order>(text);
    EXPECT_EQ(order.Note, "a\"\né");
    EXPECT_EQ(ToJson(order), text);
    EXPECT_EQ(ToJson(FromJson<Order>(ToJson(order, JsonStyle::Indented))), text);
}

TEST(Json, MissingAndNullMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Null leaves Count at 7, and Weight, which is absent, stays at 1. Scalars are converted where
    // they fit: the number 12 becomes the text "12", and the text "2.5" becomes 2.5.
    const auto order = FromJson<Order>(R"({"Count":null,"Later":[1],"Top":{"Kind":"mint"},"Note":12,"Tip":"2.5"})");
    EXPECT_EQ(order.Count, 7);
    EXPECT_EQ(order.Top.Kind, Flavour::Mint);
    EXPECT_EQ(order.Top.Weight, 1);
    EXPECT_EQ(order.Note, "12");
    EXPECT_EQ(order.Tip, 2.5);
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    using Limits = std::numeric_limits<double>;
    for (const double value : {0.1, 1 / 3.0, 12345678901234567890.0, 1e22, Limits::max(), Limits::denorm_min(),
                               Limits::infinity(), -Limits::infinity()})
        EXPECT_EQ(FromJson<double>(ToJson(value)), value);
    // NaN is unequal even to itself, so it cannot join the loop above.
    EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(NAN))));
    EXPECT_EQ(FromJson<float>(ToJson(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    EXPECT_EQ(FromJson<int64_t>(ToJson(INT64_MIN)), INT64_MIN);
    // The byte 0xFF is not valid UTF-8 and is replaced by U+FFFD, so this text comes back changed.
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xFF"))), "a\uFFFD");

    // A tick is 100 nanoseconds, so 15 of them print as .0000015 after the one whole day of 86400
    // seconds.
    const std::vector dates = {DateTime(), DateTime::FromUnixSeconds(86400) + TimeSpan::FromTicks(15)};
    EXPECT_EQ(ToJson(dates), R"(["0001-01-01T00:00:00Z","1970-01-02T00:00:00.0000015Z"])");
    EXPECT_EQ(FromJson<std::vector<DateTime>>(ToJson(dates)), dates);
}

TEST(Json, TextsAndBytesAreWrittenAsEveryReaderTakesThem) {
    const std::pair<std::string, std::string> texts[] = {
        {"", R"("")"},
        {R"({"Count":1,"Note":"a\"b"})", R"("{\"Count\":1,\"Note\":\"a\\\"b\"}")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f)"
                                           "\x7f\""},
        {"é\"", R"("é\"")"},
        {"\"a\xFF", "\"\\\"a\uFFFD\""},
    };
    for (const auto& [text, json] : texts) {
        EXPECT_EQ(ToJson(text), json);
        // The replaced byte cannot be recovered, so texts that end in it are checked in one
        // direction only.
        if (!text.ends_with('\xFF'))
            EXPECT_EQ(FromJson<std::string>(json), text);
    }

    const std::vector<uint8_t> bytes = {0, 9, 10, 99, 100, 255};
    EXPECT_EQ(ToJson(bytes), "[0,9,10,99,100,255]");
    EXPECT_EQ(ToJson(std::vector<uint8_t>()), "[]");
    EXPECT_EQ(ToJson(bytes, JsonStyle::Indented),
              ToJson(std::vector<int>(bytes.begin(), bytes.end()), JsonStyle::Indented));
}

// A remembered text stands for its value only while the value would be written the same.
TEST(Json, AMemoWritesAgainWhateverWouldBeWrittenOtherwise) {
    // Tip starts at 0.0 because -0.0 compares equal to it but is written differently. A memo that
    // relied on == would return the old text.
    const Order base{.Tip = 0.0,
                     .Scoops = {{}, {Flavour::Mint, 2}},
                     .Extras = {{"z", 1}, {"a", 2}},
                     .ByTable = {{3, Flavour::Mint}}};
    const std::pair<std::string_view, void (*)(Order&)> changes[] = {
        {"a number", [](Order& order) { ++order.Count; }},
        {"a text", [](Order& order) { order.Note = "x"; }},
        {"an optional emptied", [](Order& order) { order.Tip.reset(); }},
        {"zero's sign", [](Order& order) { order.Tip = -0.0; }},
        {"not a number", [](Order& order) { order.Tip = NAN; }},
        {"a nested record", [](Order& order) { order.Top.Weight = 1.5F; }},
        {"a list's length", [](Order& order) { order.Scoops.pop_back(); }},
        {"an item in a list", [](Order& order) { order.Scoops[1].Kind = Flavour::Plain; }},
        {"a map's order", [](Order& order) { order.Extras = {{"a", 2}, {"z", 1}}; }},
        {"a map's key", [](Order& order) { order.ByTable = {{4, Flavour::Mint}}; }},
    };
    JsonMemo memo;
    EXPECT_EQ(memo.ToJson("order", base), ToJson(base));
    for (const auto& [what, change] : changes) {
        // Each change starts from a fresh copy, so that it alone differs from the base. The three
        // calls below cover a changed value, the same value again, and the return to the base.
        Order changed = base;
        change(changed);
        EXPECT_EQ(memo.ToJson("order", changed), ToJson(changed)) << what;
        EXPECT_EQ(memo.ToJson("order", changed), ToJson(changed)) << what << ", again";
        EXPECT_EQ(memo.ToJson("order", base), ToJson(base)) << what << ", undone";
    }
    // Another name, or another type under the same name, has a text of its own.
    EXPECT_EQ(memo.ToJson("other", Scoop{}), ToJson(Scoop{}));
    EXPECT_EQ(memo.ToJson("order", Scoop{}), ToJson(Scoop{}));
    EXPECT_EQ(memo.ToJson("order", base), ToJson(base));
}

TEST(Json, BadInputIsAnErrorThatSaysWhere) {
    // Columns count from 1: the ten characters of {"Count":1 put the missing end at column 11.
    // 4294967297 is 2^32 + 1 and would wrap to 1 in a 32-bit int. In the last case the brackets
    // and the escaped quote inside Note must not upset the depth count.
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed"},
        {R"({"Count":1)", "malformed at line 1, column 11"},
        {"{\n  \"Count\": 1,\n  \"Tip\": 2,,\n}", "malformed at line 3, column 12"},
        {"[]", "expected an object"},
        {R"({"Tip":1e999})", "too large"},
        {R"({"Count":1.5})", "Count: expected a whole number"},
        {R"({"Count":4294967297})", "Count: expected a whole number"},
        {R"({"Scoops":{}})", "Scoops: expected a list"},
        {R"({"Scoops":[{},{"Kind":"Fish"}]})", "Scoops[1].Kind: expected a Flavour"},
        {R"({"ByTable":{"x":4}})", "ByTable.x"},
        {R"({"Note":"\"]]","Later":)" + std::string(100'000, '['), "nested deeper"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJson<Order>(text); }, ThrowsMessage<Error>(HasSubstr(message)));
}

// Top is merged, so its Kind stays Mint while Weight becomes 3, but the list of two scoops gives
// way to the list of one. Null empties the optional Tip, whereas it leaves a plain member as it
// was.
TEST(Json, AnOverlayMergesRecordsReplacesListsAndIsAllOrNothing) {
    Order order{.Tip = 1, .Top = {Flavour::Mint, 2}, .Scoops = {{}, {}}};
    ReadJsonInto(R"({"Top":{"Weight":3},"Scoops":[{"Weight":5}],"Tip":null})", order);
    EXPECT_EQ(order.Top.Kind, Flavour::Mint);
    EXPECT_EQ(order.Top.Weight, 3);
    EXPECT_THAT(order.Scoops, ElementsAre(testing::Field(&Scoop::Weight, 5)));
    EXPECT_FALSE(order.Tip);

    // Count comes before the faulty Scoops in the text, yet it must still be 7 afterwards: a
    // failed read changes nothing.
    EXPECT_THROW(ReadJsonInto(R"({"Count":1,"Scoops":3})", order), Error);
    EXPECT_EQ(order.Count, 7);
    EXPECT_EQ(order.Scoops.size(), 1);
}

} // namespace
} // namespace tillside
