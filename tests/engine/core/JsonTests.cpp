/*
 * Checks that records described by FIELDS can be turned into JSON text and back, and what happens
 * to text that is wrong. Reading returns a list of errors instead of throwing, and fills what it
 * can. The last test covers the parsing of times.
 */
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Plum follows Pear and is therefore 11.
NAMED_ENUM(Fruit, Apple, Pear = 10, Plum);

struct Crate {
    Fruit Kind = Fruit::Apple;
    int Count = 7;
    FIELDS(Kind, Count);
};

struct Store {
    std::string Name;
    float Rate = 0;
    std::optional<WallTime> Opened;
    std::vector<bool> Flags;
    std::vector<std::shared_ptr<Crate>> Crates;
    OrderedMap<Fruit, int> Prices;
    FIELDS(Name, Rate, Opened, Flags, Crates, Prices);
};

} // namespace

TEST(Json, ARecordSurvivesWritingAndReading) {
    // An enum is written as a number in a field but by name as a map key. Plum stays ahead of
    // Apple because the map keeps its order, and 0.1 must not grow extra digits, as the result is
    // compared character by character.
    const std::string text =
        R"({"Name":"\"가게\"\u000a","Rate":0.1,"Opened":"2026-02-28T23:59:07Z","Flags":[true,false],)"
        R"("Crates":[{"Kind":11,"Count":-2}],"Prices":{"Plum":3,"Apple":1}})";
    Store store;
    EXPECT_THAT(Json::FromText(text, store), ElementsAre());
    EXPECT_EQ(store.Crates.at(0)->Kind, Fruit::Plum);
    EXPECT_EQ(Json::ToText(store), text);
}

TEST(Json, ReadingForgivesCaseAndGoesOnAfterAnError) {
    Store store;
    // 3000000000 does not fit an int, so Count keeps its default 7. No Fruit has the value 5,
    // while the string "4" is accepted as a number. Error paths spell the names as the text does.
    const auto errors = Json::FromText(
        R"({"crates":[{"KIND":"pear","count":3000000000},{"Kind":5,"Count":"4"}],"Extra":1,"name":"x"})", store);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("crates[0].count"), HasSubstr("crates[1].Kind")));
    EXPECT_EQ(store.Crates.at(0)->Kind, Fruit::Pear);
    EXPECT_EQ(store.Crates.at(0)->Count, 7);
    EXPECT_EQ(store.Crates.at(1)->Count, 4);
    EXPECT_EQ(store.Name, "x");
}

TEST(Json, BadTextIsOneErrorThatQuotesNothing) {
    // The long row of brackets checks that deep nesting ends in an error and not in an exhausted
    // stack.
    for (const std::string& text : {std::string(R"({"jwt":"secret)"), std::string(), std::string(100000, '[')}) {
        Store store;
        EXPECT_THAT(Json::FromText(text, store), ElementsAre(Not(HasSubstr("secret"))));
    }
}

TEST(Json, WhateverIsWrittenCanBeReadAgain) {
    // NaN has no form in JSON and a lone \xff is not valid UTF-8, yet the output must still parse.
    Store store{.Name = "a\xff", .Rate = NAN};
    EXPECT_THAT(Json::FromText(Json::ToText(store), store), ElementsAre());
    EXPECT_EQ(store.Name, "a\uFFFD");
}

TEST(WallClock, ParsesOffsetsAndRefusesImpossibleDates) {
    // 08:30 at nine hours ahead is 23:30 of the previous day; the fraction is dropped.
    EXPECT_EQ(WallClock::Format(WallClock::Parse("2027-01-01T08:30:00.123+09:00").value()), "2026-12-31T23:30:00Z");
    EXPECT_EQ(WallClock::Format(WallClock::Parse("0001-01-01T00:00:00").value()), "0001-01-01T00:00:00Z");
    for (const char* text : {"2026-02-30T00:00:00Z", "2026-02-03", "26.12.2026 10:00:00", "2026-02-03T01:02:03x"})
        EXPECT_FALSE(WallClock::Parse(text)) << text;
}
