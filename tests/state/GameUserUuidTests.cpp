/*
 * Checks how a server's text becomes a user id: the accepted spellings differ in case, hyphens and
 * surrounding brackets, and all lead to one kept form, while other text gives no id.
 */
#include "state/GameUserUuid.h"

#include "engine/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(GameUserUuid, IsKeptInLowerCaseWithItsFourHyphens) {
    constexpr std::string_view KEPT = "0f8fad5b-d9cb-469f-a165-70867728950e";
    for (std::string_view text : {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
                                  "0f8fad5bd9cb469fa16570867728950e", "{0F8FAD5B-D9CB-469F-A165-70867728950E}",
                                  "(0f8fad5bd9cb469fa16570867728950e)"})
        EXPECT_EQ(GameUserUuid::FromServer(text), KEPT) << text;
}

TEST(GameUserUuid, AnythingElseIsNoIdAndOnlyAnEmptyTextIsQuiet) {
    ErrorLines errors;
    EXPECT_EQ(GameUserUuid::FromServer(""), std::nullopt);
    EXPECT_TRUE(errors.empty());
    // Each text breaks one rule: no id at all, a digit short, a hyphen missing though the length
    // is right, a letter that is not hexadecimal, and a brace left open.
    for (std::string_view text :
         {"player-7", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469fa165-70867728950e0",
          "0f8fad5bd9cb469fa16570867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e"})
        EXPECT_EQ(GameUserUuid::FromServer(text), std::nullopt) << text;
    // One error line for each refused text.
    EXPECT_EQ(errors.size(), 5u);
}

} // namespace
