/*
 * Drives the playtest runner through small screens built from markup, and through whole games. The
 * script tests share a fixture that executes a script under the name test.play and turns what it
 * throws into text, so an empty string means that the script passed. The other tests start games
 * of their own: one reads back the pixels of a frame, the other compares the save files written
 * under equal and different seeds.
 */
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/window/Snapshots.h"
#include "framework/Managers.h"
#include "platform/Files.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

#include <gmock/gmock.h>

namespace {

// An index counts active nodes: the second Row is inactive, so Row[1] is the one titled second,
// Row[2] is third and Row[3] does not exist. At 250 units a row, Row[2] starts at 500, below a
// view 300 high.
constexpr std::string_view SCREENS = R"(<Node>
  <Canvas name="Page">
    <ScrollView size="500 300"><Column name="List">
      <Button name="Row" height="250"><Label name="Title" literal="first"/></Button>
      <Button name="Row" height="250" active="false"/>
      <Button name="Row" height="250"><Label name="Title" literal="second"/></Button>
      <Button name="Row" height="250"><Label name="Title" literal="third"/></Button>
    </Column></ScrollView>
  </Canvas>
  <Canvas name="Popup" order="1" active="false">
    <Button name="Backdrop"/>
    <Image size="600 600" blocks="true"><Label name="Title" literal="far too long" size="20 10"/></Image>
  </Canvas>
</Node>)";

struct Scripts : testing::Test {
    // What the script fails with, or nothing.
    std::string Failure(std::string_view script) try {
        Game.Execute(script, "test.play");
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }

    // Declared first because members are initialised in this order: the game must exist before
    // Screens is instantiated.
    Playtest Game{{.Scene = ""}};
    Node& Screens = *Template("Screens", SCREENS).Instantiate();
};

} // namespace

TEST_F(Scripts, TapsReachWhatAPlayerCouldReach) {
    std::string taps;
    for (const char* path : {"Row[2]", "Backdrop"}) {
        Screens.Require("Popup").SetActive(path == std::string_view("Backdrop"));
        Game.WaitFor(path).Get<Button>()->OnClick.Subscribe(nullptr, [&taps, path] { taps += path; });
        Game.Tap(path);
    }
    EXPECT_EQ(taps, "Row[2]Backdrop");
    // The last pass of the loop left the popup open, and this check relies on it.
    EXPECT_THAT(Failure("tap Row[0]"), testing::HasSubstr("is covered by Screens/Popup"));
}

TEST_F(Scripts, EveryCheckCanFailAndNamesItsLine) {
    Screens.Require("Popup").SetActive(true);
    // Title alone finds the popup's label although the page's come earlier in the template;
    // Page/Title below reads the page's first row.
    EXPECT_EQ(Failure("# A comment.\nexpect Title far too long\nexpect List/*[1]/Title second\ngone Row[3] 0"), "");
    const std::pair<const char*, const char*> failures[] = {
        {"\n\nwait Nothing 0.1", "test.play:3: wait Nothing 0.1: Nothing is not shown"},
        {"gone Page 0.1", "still shown"},
        {"expect Page/Title third", "it reads \"first\""},
        {"fits", "cannot hold \"far too long\""},
        {"state /UserLevel -5", "it is "},
        {"show Nothing\nrun 1", "test.play:1"},
        {"include nothing.steps", "cannot be read"},
        {"run soon", "not a number"},
        {"run 1 2", "expected run SECONDS"},
        {"jump", "no such command"},
    };
    Game.Allow("Nothing");
    for (const auto& [script, message] : failures)
        EXPECT_THAT(Failure(script), testing::HasSubstr(message));
}

TEST_F(Scripts, AnErrorLineFailsUnlessItIsAllowedAndSoDoesAChildThatFailedToBind) {
    Log::Error("the roof leaks");
    EXPECT_THAT(Failure("run 0"), testing::HasSubstr("the roof leaks"));
    Log::Error("the roof leaks");
    EXPECT_EQ(Failure("allow roof\nrun 0"), "");
    // Logged as information and not as an error, this line still fails the script.
    Log::Info("Failed to bind(Roof)");
    EXPECT_THAT(Failure("run 0"), testing::HasSubstr("Failed to bind(Roof)"));
}

TEST(Pictures, AreUprightAndBlendPlainAndAdditiveColours) {
    Playtest game({.Scene = ""});
    Template("Picture", R"(<Canvas>
        <Image color="#800000"/>
        <Image color="#0000ff80" anchor="0 1" size="200 200"/>
        <Image color="#00ff0080" anchor="0 0" size="200 200" additive="true"/>
    </Canvas>)")
        .Instantiate();
    game.RunFrame();
    const Bitmap picture = Snapshots::Take();
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    // Hexadecimal 80 is 128 of 255, about a half: red 128 falls to 64 and blue comes to 128. The
    // additive image leaves red at 128 and adds 128 of green. An upside-down picture would swap
    // the two corners.
    EXPECT_THAT(picture.At(10, 10), testing::ElementsAre(near(64), 0, near(128), 255));
    EXPECT_THAT(picture.At(10, 950), testing::ElementsAre(near(128), near(128), 0, 255));
}

// The fuzzer damages what a run wrote, so one seed makes one set of cases only if the run writes the same each time:
// the ids of the device, the account and the gear and the server's key among the rest.
TEST(Runs, OnAServerOfTheirOwnWriteTheSameForTheSameSeed) {
    const auto written = [](uint64_t seed) {
        Playtest game({.Seed = seed});
        game.Execute("new-player Ann");
        Managers::Game().SaveGame();
        const auto& folder = game.Setup.Launch.DataFolder;
        return Files::Read(folder / "SaveData.json").value() + Files::Read(folder / "protected.json").value();
    };
    const std::string first = written(5);
    EXPECT_EQ(written(5), first);
    // Without this, files that ignore the seed would pass too.
    EXPECT_NE(written(6), first);
}
