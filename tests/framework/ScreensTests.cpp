#include "engine/Frames.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct BrokenPopup : UI_Popup {
    NESTED_ENUM(Objects, Present, Absent);

    bool Init() override {
        if (!UI_Popup::Init())
            return false;
        BindObject<Objects>();
        return true;
    }
};

struct PlainLobby : BaseScene {
    void Init() override {
        BaseScene::Init();
        SceneType = Define::Scene::LobbyScene;
    }
    void Clear() override {}
};
REGISTER_COMPONENT(PlainLobby);

struct Screens : testing::Test {
    Screens() {
        AddTemplate("Popup", "<Node><Node name='Present' active='false'/></Node>");
        AddTemplate("Cell", "<Node/>");
        AddTemplate("LobbyScene", "<PlainLobby/>");
        AddTemplate("SceneChangeAnimation_In", "<Node/>");
        AddTemplate("LoadingManager",
                    "<Node><Node name='LoadingObject'><Slider name='GameLoadingSlider'/>"
                    "<Label name='GamneLoadingProgressText'/><Label name='VersionValueText'/></Node></Node>");
        World::Get<AssetStore>().AddBytes({.key = "Font", .type = "font"}, R"({"families":["Noto Sans"]})");
    }

    static void AddTemplate(std::string key, std::string xml) {
        World::Get<AssetStore>().AddBytes({.key = std::move(key), .type = "template"}, std::move(xml));
    }
    static UI_Popup* Open() { return Managers::UI().ShowPopupUI<UI_Popup>("Popup"); }
    static void EnterBattle() { World::Get<SceneLoader>().SetActiveScene("GameScene"); }

    World TheWorld;
};

} // namespace

TEST_F(Screens, OnlyTheTopPopupClosesAndABattleWaitsForTheLast) {
    EnterBattle();
    const Handle<UI_Popup> lower = Open();
    const Handle<UI_Popup> upper = Open();
    EXPECT_GT(upper->GetNode().Get<Canvas>()->SortOrder, lower->GetNode().Get<Canvas>()->SortOrder);

    lower->ClosePopupUI();
    EXPECT_EQ(Managers::UI().GetPopupCount(), 2);
    upper->ClosePopupUI();
    EXPECT_EQ(Clock::TimeScale(), 0);

    Managers::UI().SetIsActiveSoulShop(true);
    lower->ClosePopupUI();
    EXPECT_FALSE(lower || upper);
    EXPECT_EQ(Clock::TimeScale(), 0);
    Managers::UI().SetIsActiveSoulShop(false);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Screens, APopupThatEndsUnderAnotherDoesNotStopTheBattleForEver) {
    EnterBattle();
    UI_Popup* warning = Open();
    UI_Popup* notice = Open();
    Managers::UI().EndPopupUI(*warning);
    EXPECT_EQ(Clock::TimeScale(), 0);
    notice->ClosePopupUI();
    EXPECT_EQ(Managers::UI().GetPopupCount(), 0);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Screens, APopupThatOpensBehindTheLoadingScreenDoesNotHoldUpTheNextScene) {
    AddTemplate("GameScene", "<PlainLobby/>");
    World::Get<SceneLoader>().Load("GameScene");
    RunFrame();
    Managers::Scene().LoadScene(Define::Scene::GameScene);
    RunSeconds(1.5f);
    Open();
    RunSeconds(2);
    EXPECT_EQ(Managers::UI().GetPopupCount(), 0);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Screens, ALoadAnswersLaterAndOnlyToALivingOwner) {
    std::vector<bool> found;
    const auto note = [&](Template* asset) { found.push_back(asset); };
    const Object owner;
    Managers::Resource().LoadAsync<Template>(owner, "Cell", note);
    Managers::Resource().LoadAsync<Template>(owner, "Nowhere", note);
    Managers::Resource().LoadAsync<Template>(Object(), "Cell", note);
    EXPECT_TRUE(found.empty());
    RunSeconds(0.1f);
    EXPECT_THAT(found, ElementsAre(true, false));
}

TEST_F(Screens, MissingTemplatesChildrenAndTextsAreNamed) {
    const ErrorLines errors;
    EXPECT_EQ(Managers::UI().ShowPopupUI<UI_Popup>("Nowhere"), nullptr);
    EXPECT_EQ(Managers::UI().GetPopupCount(), 0);
    Managers::UI().ShowPopupUI<BrokenPopup>("Popup");
    EXPECT_EQ(Managers::GetText("NoSuchText"), "");
    EXPECT_THAT(errors, ElementsAre("Failed to load template : Nowhere", HasSubstr("Failed to bind(Absent)"),
                                    HasSubstr("NoSuchText")));
}

TEST_F(Screens, APooledCellComesBackOnceAndWithoutItsTweens) {
    Node& list = Node::Create("List");
    Node& cell = Managers::UI().MakeSubItem<UI_Base>(list, "Cell")->GetNode();
    const Tween fade = Tween::Scale(cell, Vec2(0), 1);
    Extension::DestroyChilds(list);
    Managers::Resource().Destroy(&cell);
    list.Destroy();

    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Managers::Resource().Instantiate("Cell", nullptr, true), &cell);
    EXPECT_NE(Managers::Resource().Instantiate("Cell", nullptr, true), &cell);
}

TEST_F(Screens, ASceneChangeLeavesLoadsAndHappensOnce) {
    World::Get<SceneLoader>().Load("LobbyScene");
    RunFrame();
    const Handle<BaseScene> first = Managers::Scene().CurrentScene();
    Managers::Scene().LoadScene(Define::Scene::LobbyScene);
    Open()->ClosePopupUI();
    RunSeconds(0.9f);
    Managers::Scene().LoadScene(Define::Scene::GameScene);
    EXPECT_TRUE(first);

    RunSeconds(1.1f);
    EXPECT_FALSE(first);
    EXPECT_NEAR(TheWorld.FindComponent<Slider>()->Value(), 0.6f, 0.02f);
    RunSeconds(0.8f);
    EXPECT_TRUE(Managers::Scene().CurrentScene());
    EXPECT_FALSE(Managers::Scene().IsChangingScene() || TheWorld.FindNode("LoadingObject"));
}

TEST(SceneChanges, TheGameStartsInTheDownloadSceneAndEachSceneComesBehindTheLoadingScreenWithItsMusic) {
    Playtest game;
    const auto scene = [] { return World::Get<SceneLoader>().ActiveScene(); };
    const auto music = [] {
        const AudioSource& channel = *Managers::Sound().Channel(Define::Sound::Bgm);
        return channel.IsPlaying() ? channel.Clip->Key : "";
    };
    game.RunFrame();
    EXPECT_EQ(scene(), "DownloadScene");
    game.Execute("new-player Aria\ncleared 1");
    EXPECT_EQ(music(), "Bgm_Lobby");

    game.Tap("GameStartButton");
    ASSERT_TRUE(game.RunUntil([] { return Playtest::Find("LoadingObject"); }, 2));
    EXPECT_EQ(music(), "");
    game.WaitFor("PauseButton");
    EXPECT_FALSE(Playtest::Find("LoadingObject"));
    EXPECT_EQ(music(), "Bgm_Game");
}
