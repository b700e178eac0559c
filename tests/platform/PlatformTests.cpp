/*
 * Checks the platform services against a temporary data folder: settings, stored values, opening
 * of addresses, sign-in and advertisements. Launch replaces the world but keeps the folder, so
 * whatever a test finds after a second Launch must have come from disk. Sign-in and advertisements
 * answer through callbacks, for which the tests run a frame before they look.
 */
#include "engine/scene/World.h"
#include "platform/AdService.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/SignIn.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

struct PlatformTest : testing::Test {
    PlatformTest() { Launch(); }

    void Launch() {
        // Emplacing destroys the earlier world before it builds the next, so two launches never
        // use the folder at once.
        world.emplace();
        World::Install<Device>(Settings{.DataFolder = folder.Path()});
    }

    Settings ReadSettings(std::string_view file, std::vector<std::string> flags) {
        Files::Write(folder.Path() / "my.ini", file);
        flags.insert(flags.begin(), {"--settings", folder.Path() / "my.ini"});
        return Settings::Read(flags);
    }

    // Both SignIn and Resume fit this member pointer, as they share a signature. The result is
    // empty when the provider answers with no account, and also when no answer comes within the
    // one frame.
    std::optional<SignInAccount> Ask(SignInProvider& provider, decltype(&SignInProvider::SignIn) call) {
        std::optional<SignInAccount> answer;
        (provider.*call)(nullptr, [&](const auto& account) { answer = account; });
        world->RunFrame(0.02f);
        return answer;
    }

    TemporaryFolder folder;
    std::optional<World> world;
};

// The server a:1 from the file gives way to b:2, while the language, which no flag sets, is kept.
// The code kok begins like Korean's ko yet stays Unknown, so a prefix is not enough.
TEST_F(PlatformTest, FlagsHoldOverTheSettingsFile) {
    const Settings settings = ReadSettings("# mine\nserver = a:1\nlanguage = zh-Hant\n", {"--server=b:2", "--mute"});
    EXPECT_EQ(settings.ServerHost, "b:2");
    EXPECT_EQ(settings.Language, SystemLanguage::TraditionalChinese);
    EXPECT_TRUE(settings.Mute);
    EXPECT_EQ(ParseLanguage("zh_CN.UTF-8"), SystemLanguage::SimplifiedChinese);
    EXPECT_EQ(ParseLanguage("kok_IN"), SystemLanguage::Unknown);
}

TEST_F(PlatformTest, ABadSettingIsNamedWithItsPlace) {
    const std::tuple<const char*, std::vector<std::string>, const char*> cases[] = {
        {"\n\nsize = 9x9", {}, "my.ini:3: size: expected a size"},
        {"colour = red", {}, "my.ini:1: colour: no such setting"},
        {"mute", {}, "my.ini:1: expected NAME = VALUE"},
        {"", {"--content-url", "http://plain"}, "content-url: expected an address that starts with https://"},
        {"", {"--server"}, "--server: needs a value"},
        {"", {"play"}, "play: no such flag"},
    };
    for (const auto& [file, flags, complaint] : cases)
        EXPECT_THAT([&] { ReadSettings(file, flags); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
}

TEST_F(PlatformTest, WhatIsStoredOutlivesALaunchAndSecretsArePrivate) {
    // The exact comparison below needs 0.1f to come back from the file as the same float, with no
    // digits lost.
    World::Get<Preferences>().SetFloat("Time", 0.1f);
    World::Get<ProtectedStore>().SetString("Token", "secret");
    const std::string id = World::Get<Device>().UniqueId();
    Launch();

    EXPECT_EQ(World::Get<Preferences>().GetFloat("Time"), 0.1f);
    EXPECT_EQ(World::Get<ProtectedStore>().GetString("Token"), "secret");
    EXPECT_EQ(World::Get<Device>().UniqueId(), id);
    EXPECT_NE(Device().UniqueId(), id);
    for (const char* name : {"protected.json", "device-id"})
        EXPECT_EQ(fs::status(folder.Path() / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
    // The file is written after the launch, so this relies on Preferences reading it no earlier
    // than the Get below. The result is the default 7, not the 3 in the broken text.
    Files::Write(folder.Path() / "preferences.json", R"({"Day":"3)");
    EXPECT_EQ(World::Get<Preferences>().GetInt("Day", 7), 7);
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), R"({"Day":"3)");
}

TEST_F(PlatformTest, OnlyWebAddressesAndPagesAreOpened) {
    for (const char* url : {"https://example.org/$(x)", "pages/terms.html"})
        EXPECT_TRUE(World::Get<Device>().OpenUrl(url)) << url;
    // The last address starts in pages but climbs out of it, so the prefix alone does not get it
    // opened.
    for (const char* url : {"", "--help", "file:///bin/sh", "pages/../../play"})
        EXPECT_FALSE(World::Get<Device>().OpenUrl(url)) << url;
}

// Signing out stops Resume from answering but does not forget the account: the next SignIn returns
// the same IdToken.
TEST_F(PlatformTest, AProviderKeepsItsAccountThroughSignOut) {
    const auto first = Ask(World::Get<WebAccountSignIn>(), &SignInProvider::SignIn).value();
    Launch();
    auto& web = World::Get<WebAccountSignIn>();
    EXPECT_EQ(Ask(web, &SignInProvider::Resume).value().Email, first.Email);
    web.SignOut();
    EXPECT_FALSE(Ask(web, &SignInProvider::Resume));
    EXPECT_EQ(Ask(web, &SignInProvider::SignIn).value().IdToken, first.IdToken);
    EXPECT_NE(Ask(World::Get<GameServicesSignIn>(), &SignInProvider::SignIn).value().IdToken, first.IdToken);
    EXPECT_FALSE(Ask(World::Get<AppleSignIn>(), &SignInProvider::SignIn));
}

TEST_F(PlatformTest, AnAdvertisementPaysOnceAndOnlyWhenWatched) {
    for (const bool watched : {true, false}) {
        World::Get<AdService>().Presenter = [watched](AdService::Finish finish) { finish(watched); };
        const auto ad = std::make_shared<RewardedAd>();
        std::string story;
        ad->Closed.Subscribe(nullptr, [&] { story += "closed"; });
        // Both calls come before the frame, yet the story has one payment and one closing, with
        // the payment first.
        for (int i = 0; i < 2; ++i)
            ad->Show(nullptr, [&](int) { story += "paid "; });
        world->RunFrame(0.02f);
        EXPECT_EQ(story, watched ? "paid closed" : "closed");
    }
}

} // namespace
