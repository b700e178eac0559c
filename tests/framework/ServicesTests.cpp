/*
 * Runs the whole game and checks the services around it: sound channels and their settings, the
 * web view, and the rewarded house ad. Web answers come from a responder that a test sets, and
 * error lines are collected so that a test can compare them exactly.
 */
#include "engine/Frames.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/http/Http.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/WebViewManager.h"
#include "framework/standins/HouseAd.h"
#include "playtest/Playtest.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"

#include <gmock/gmock.h>

using Define::Sound;
using testing::ElementsAre;

namespace {

struct ServicesTest : testing::Test {
    // Gives the label text of each block in page order. PageContent has to exist, so call it only
    // while a page is open.
    static std::vector<std::string> PageTexts() {
        std::vector<std::string> texts;
        for (Node* block : Playtest::Find("PageContent")->Children())
            texts.push_back(block->GetInChildren<Label>()->Text());
        return texts;
    }

    Playtest game{{.Launch = {.WindowWidth = 1080, .WindowHeight = 1920}, .Scene = ""}};
    ErrorLines errors;
};

TEST_F(ServicesTest, EachSettingGatesItsOwnChannels) {
    std::vector<std::string> heard;
    World::Get<Audio>().Played.Subscribe(nullptr, [&](const AudioClip& clip) { heard.push_back(clip.Key); });
    SoundManager& sound = Managers::Sound();

    Managers::Game().EffectSoundOn = false;
    sound.PlayButtonClick();
    sound.Play(Sound::SubBgm, "Bgm_Boss");
    sound.Play(Sound::Bgm, "Bgm_Lobby");
    Managers::Game().EffectSoundOn = true;
    Managers::Game().SetBGMOn(false);
    sound.Play(Sound::Bgm, "Bgm_Game");
    sound.PlayPopupClose();
    // Without a key the channel plays the clip it was last given. Bgm_Game was held back by the
    // music setting before, so it is heard only now, after the popup's sound.
    sound.Play(Sound::Bgm);
    EXPECT_THAT(heard, ElementsAre("Bgm_Lobby", "PopupClose_Common", "Bgm_Game"));

    sound.Clear();
    game.Allow("Missing sound");
    EXPECT_FALSE(sound.Channel(Sound::Bgm)->IsPlaying());
    // Unknown is asked for twice but reported once.
    for (const char* key : {"", "Unknown", "Unknown"})
        sound.Play(Sound::Effect, key);
    EXPECT_THAT(errors, ElementsAre("Missing sound: \"Unknown\""));
}

TEST_F(ServicesTest, TheWebViewShowsTheLatestPageInItsFrameUntilThePageClosesIt) {
    World::Get<Http>().Responder = [](const HttpRequest& request) {
        // The page repeats its own address, so its text shows which of the two requests won.
        return HttpResponse{HttpResult::Success, 200, "", request.Url + "<a href='duskring://close'>Done</a>"};
    };
    const Rect frame{{90, 190}, {990, 1490}};
    Managers::WebView().ShowWebView("https://first", frame);
    Managers::WebView().ShowWebView("https://second", frame);
    game.Run(0.5f);
    EXPECT_THAT(PageTexts(), ElementsAre("https://second", "Done"));
    // The frame is given from the top and the screen rectangle counts from the bottom: with a
    // height of 1920, 190 to 1490 becomes 1920 - 1490 = 430 to 1920 - 190 = 1730.
    EXPECT_EQ(RectTransform::Of(*Playtest::Find("PageFrame")).ScreenRect(), (Rect{{90, 430}, {990, 1730}}));

    game.Tap("WebViewLink");
    game.Run(0.5f);
    EXPECT_FALSE(Playtest::Find("PageFrame"));
}

TEST_F(ServicesTest, TheWebViewHasItsOwnPagesAndSaysWhenOneFails) {
    Managers::WebView().ShowWebView(Settings::Current().NoticeBoardUrl);
    EXPECT_EQ(PageTexts().at(0), "Notices");

    World::Get<Http>().Responder = [](const HttpRequest&) { return HttpResponse{.Error = "no route"}; };
    Managers::WebView().ShowWebView("https://far");
    // Has to stand before the frame in which the failed answer arrives.
    game.Allow("no route");
    game.RunFrame();
    EXPECT_TRUE(Playtest::Find("PageFailed") && PageTexts().empty());
    EXPECT_THAT(errors, ElementsAre("Error: no route"));
}

TEST_F(ServicesTest, WithoutItsTemplateTheWebViewShowsNothingAndTheGameGoesOn) {
    World::Get<AssetStore>().AddBytes({.key = "WebView", .type = "font"}, "{}");
    game.Allow("Failed to load template : WebView");
    Managers::WebView().ShowWebView(Settings::Current().NoticeBoardUrl);
    Managers::WebView().CloseWebView();
    game.Run(0.5f);
    EXPECT_FALSE(Playtest::Find("PageFrame"));
    // Each holds for an empty list too, so the list must also be shown to have lines.
    EXPECT_THAT(errors,
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("Failed to load template : WebView")));
}

TEST_F(ServicesTest, TheHouseCardPaysOnlyWhenItIsWatchedToTheEnd) {
    int rewards = 0;
    game.Run(0.1f);
    Managers::Ads().ShowRewardedAd([&] { ++rewards; });
    game.Run(HouseAd::SECONDS - 0.5f);
    game.Tap("AdCloseButton");
    // Runs well past the moment at which the closed card would have ended, so a late reward would
    // show.
    game.Run(2);
    EXPECT_EQ(rewards, 0);

    Managers::Ads().ShowRewardedAd([&] { ++rewards; });
    game.Run(HouseAd::SECONDS + 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Playtest::Find("HouseAd"));
}

} // namespace
