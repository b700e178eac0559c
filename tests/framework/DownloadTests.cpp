/*
 * Plays the start-up download against a local web site and checks what the player sees and which
 * content the game then uses. The fixture publishes a catalogue with two changed files, and Launch
 * seeds a fresh game with older versions of them, so the popup has something to ask about. Its
 * tests tap the buttons, swap pages on the site and read labels, stored texts and visits. The data
 * folder outlives a launch, so a second one starts from what the first fetched.
 */
#include "engine/Frames.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneLoader.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/download/DownloadPopup.h"
#include "platform/Crypto.h"
#include "playtest/Playtest.h"
#include "web/WebSite.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using State = DownloadPopup::State;

namespace {

// Size and hash are taken from the bytes themselves, so an entry fits just that content. The key
// Motto gives the path new/Motto 2.txt, with a space that the request has to cope with.
AssetEntry Entry(std::string key, std::string_view bytes) {
    return {key, "text", "new/" + key + " 2.txt", {"PreLoad"}, std::ssize(bytes), Crypto::Sha256Hex(bytes)};
}

struct DownloadTest : testing::Test {
    DownloadTest() {
        site.Put("/new/Motto 2.txt", {motto});
        site.Put("/new/Rhyme 2.txt", {rhyme});
        Publish({Entry("Same", "same"), Entry("Motto", motto), Entry("Rhyme", rhyme)});
    }

    void Publish(std::vector<AssetEntry> assets) { site.Put("/catalogue.json", {Json::ToText(Catalogue{assets})}); }

    void Launch(std::string url) {
        game.emplace(Playtest::Options{{.DataFolder = folder.Path(), .CaFile = site.Certificate(), .ContentUrl = url}});
        game->Allow(" failed. (");
        auto& store = World::Get<AssetStore>();
        // The store belongs to the game just made, so it is filled after each start. Same gets the
        // catalogue's own bytes and needs no download; the other two differ in size and hash.
        store.AddBytes(Entry("Same", "same"), "same");
        store.AddBytes(Entry("Motto", "old"), "old");
        store.AddBytes(Entry("Rhyme", "old"), "old");
        store.AddBytes({.key = "TitleScene", .type = "template"}, "<Node/>");
        Settle();
    }

    void Settle() { game->Run(0.5f); }
    void Tap(std::string_view button) {
        game->Tap(button);
        Settle();
    }

    DownloadPopup& Popup() { return *Handle(World::Current().FindComponent<DownloadPopup>()); }
    std::string Shown(std::string_view label) { return Popup().GetNode().Require<Label>(label).Text(); }
    static std::string Text(std::string_view key) {
        return std::string(World::Get<AssetStore>().Get<TextAsset>(key)->Text);
    }
    static bool IsAtTitle() { return World::Get<SceneLoader>().ActiveScene() == "TitleScene"; }

    // The two lengths add up to the 999 bytes that the popup asks about, and 399 of 999 is the
    // 39.94% expected in the progress text.
    const std::string motto = std::string(600, 'm');
    const std::string rhyme = std::string(399, 'r');
    WebSite site;
    TemporaryFolder folder;
    ErrorLines errors;
    std::optional<Playtest> game;
};

TEST_F(DownloadTest, WithoutAnAddressItGoesStraightOn) {
    Launch("");
    EXPECT_TRUE(IsAtTitle());
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DownloadTest, ChangedFilesAreAskedAboutFetchedAndUsed) {
    Launch(site.Url());
    EXPECT_THAT(Shown("txtDesc"), HasSubstr("(999Byte)"));
    EXPECT_EQ(site.Visits().size(), 1u);

    std::set<std::string> progress;
    Popup().GetNode().Require<Slider>("downloadProgressBar").OnValueChanged.Subscribe(nullptr, [&](float) {
        progress.insert(Shown("txtDesc"));
    });
    Tap("StartDownloadButton");
    EXPECT_THAT(progress, testing::Contains(HasSubstr("39.94%")));
    Tap("EnterGameButton");
    EXPECT_TRUE(IsAtTitle());
    EXPECT_EQ(Text("Motto") + Text("Rhyme"), motto + rhyme);

    Launch(site.Url());
    EXPECT_TRUE(IsAtTitle());
    EXPECT_EQ(Text("Motto"), motto);
    // The first run reads the catalogue and two files, the second just the catalogue: 1 + 2 + 1.
    // Launch seeded the old texts again, yet the fetched ones win.
    EXPECT_EQ(site.Visits().size(), 4u);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DownloadTest, ABadDownloadSaysSoKeepsTheOldContentAndLetsThePlayerRetryOrGoIn) {
    // In turn: a body that breaks off, the right length with wrong bytes, too long, too short, and
    // the right bytes under an error status.
    const WebSite::Page badAnswers[] = {
        {.Body = motto, .IsCutOff = true}, {std::string(600, 'x')}, {motto + "more"}, {"short"}, {motto, 500}};
    Launch(site.Url());
    for (const auto& answer : badAnswers) {
        site.Put("/new/Motto 2.txt", answer);
        Tap("StartDownloadButton");
        ASSERT_EQ(Popup().CurrentState(), State::DownloadFinished);
        EXPECT_EQ(Shown("txtTitle"), "실패");
        EXPECT_THAT(Shown("txtDesc"), HasSubstr("다운로드에 실패했습니다."));
        EXPECT_TRUE(Playtest::Find("EnterGameButton"));
        // Rhyme is served correctly in each round but stays old as well while Motto is bad: the
        // changed files come into use together.
        EXPECT_EQ(Text("Motto") + Text("Rhyme"), "oldold");
        Tap("RetryButton");
        // The retry asks for 600 bytes instead of 999, so the 399 of Rhyme were kept from the
        // failed round.
        EXPECT_THAT(Shown("txtDesc"), HasSubstr("(600Byte)"));
    }
    Tap("StartDownloadButton");
    Tap("EnterGameButton");
    EXPECT_TRUE(IsAtTitle());
    EXPECT_EQ(Text("Motto") + Text("Rhyme"), "oldold");

    site.Put("/new/Motto 2.txt", {motto});
    Launch(site.Url());
    Tap("StartDownloadButton");
    EXPECT_EQ(Text("Motto") + Text("Rhyme"), motto + rhyme);
}

TEST_F(DownloadTest, ABadCatalogueIsRefused) {
    const auto with = [](std::string AssetEntry::*field, std::string value) {
        AssetEntry entry = Entry("Motto", "new");
        entry.*field = value;
        return Json::ToText(Catalogue{{entry}});
    };
    const std::pair<WebSite::Page, const char*> cases[] = {
        {{"", 503}, "HTTP 503"},
        {{"<html>"}, "Catalog update failed."},
        {{with(&AssetEntry::path, "art/../../device-id")}, "leaves the content folder"},
        {{with(&AssetEntry::path, "/etc/passwd")}, "leaves the content folder"},
        {{with(&AssetEntry::sha256, "../device-id")}, "hash is malformed"},
    };
    for (const auto& [page, complaint] : cases) {
        errors.clear();
        site.Put("/catalogue.json", page);
        Launch(site.Url());
        EXPECT_EQ(Popup().CurrentState(), State::Failed);
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(complaint)));
    }
    Tap("CancelButton");
    EXPECT_TRUE(World::Current().WantsToQuit());
}

TEST(DownloadSizes, OnlyNothingReadsAsZero) {
    // The value is cut to a whole number before its two decimals are written: 1040000 / 1024 is
    // 1015.6 and reads 1015.00KB, and 1500000 / 1048576 is 1.43 and reads 1.00MB.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0.00Byte"}, {1010, "1010.00Byte"}, {1040000, "1015.00KB"}, {1500000, "1.00MB"}, {2500000000, "2.00GB"}};
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(Utilities::GetConvertedByteString(bytes, Utilities::GetProperByteUnit(bytes)), shown);
}

} // namespace
