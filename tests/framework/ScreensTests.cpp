/*
 * Checks popups, the binding of their children, asset loads, pooled nodes and scene changes,
 * mostly in a bare world with tiny templates in place of the game's own. The fixture fills the
 * asset store, and its tests then go through the managers and move time on by hand with RunFrame
 * and RunSeconds, since loads and scene changes finish only as frames pass. Popups and the clock
 * are tied together: in a battle an open popup holds the time scale at 0. The last two tests run
 * the whole game instead, to check music and tapping across real screens.
 */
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
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Names children of the Popup template in each state that binding can meet: there, there but
// inactive, inside an inactive parent, and not there at all. The using lines at the end open the
// base's accessors to the test.
struct BrokenPopup : UI_Popup {
    NESTED_ENUM(Objects, Present, Hidden, Absent);
    NESTED_ENUM(Texts, Shown, Inside, Absent);

    bool Init() override {
        // The base answers false when it was initialised before, so a second Init leaves here and
        // binds nothing again.
        if (!UI_Popup::Init())
            return false;
        BindObject<Objects>();
        BindText<Texts>();
        // Repeated on purpose: the test expects exactly one error from it, and the results of the
        // first binding afterwards.
        BindObject<Objects>();
        return true;
    }

    using UI_Base::GetObject;
    using UI_Base::GetText;
    using UI_Base::TryGet;
    using UI_Base::TryGetObject;
};

// Every line of the log, whatever its level.
struct LogLines : std::vector<std::string> {
    // The listener writes into this very object, so it catches lines from construction on, and a
    // copy of the strings gets no further ones.
    Log::Listener Listener{[this](LogLevel, std::string_view line) { emplace_back(line); }};
};

// The least that counts as a scene. Its type stays LobbyScene even where a test puts it into the
// GameScene template, so there only the scene's name says that a battle is on.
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
        AddTemplate("Popup", "<Node><Node name='Present'><Label name='Shown'/></Node>"
                             "<Node name='Hidden' active='false'><Label name='Inside'/></Node></Node>");
        AddTemplate("Cell", "<Node/>");
        AddTemplate("LobbyScene", "<PlainLobby/>");
        AddTemplate("SceneChangeAnimation_In", "<Node/>");
        AddTemplate("LoadingManager",
                    "<Node><Node name='LoadingObject'><Node name='ContentObject'><Slider name='GameLoadingSlider'/>"
                    "<Label name='GamneLoadingProgressText'/></Node><Label name='VersionValueText'/></Node></Node>");
        World::Get<AssetStore>().AddBytes({.key = "Font", .type = "font"}, R"({"families":["Noto Sans"]})");
    }

    static void AddTemplate(std::string key, std::string xml) {
        World::Get<AssetStore>().AddBytes({.key = std::move(key), .type = "template"}, std::move(xml));
    }
    static UI_Popup* Open() { return Managers::UI().ShowPopupUI<UI_Popup>("Popup"); }
    static void EnterBattle() { World::Get<SceneLoader>().SetActiveScene("GameScene"); }

    // Changes from one lobby to the next, checks that the change is over, and gives every line of its log.
    static std::vector<std::string> ChangeLobby() {
        const LogLines lines;
        World::Get<SceneLoader>().Load("LobbyScene");
        RunFrame();
        // The next scene has the same type and name, so only this handle can tell the two apart:
        // it turns false when the first scene is gone.
        const Handle<BaseScene> first = Managers::Scene().CurrentScene();
        Managers::Scene().LoadScene(Define::Scene::LobbyScene);
        RunSeconds(3);
        EXPECT_FALSE(first);
        EXPECT_TRUE(Managers::Scene().CurrentScene());
        EXPECT_FALSE(Managers::Scene().IsChangingScene());
        // Only the vector of strings is returned, copied out of the log catcher, which ends with
        // this function.
        return lines;
    }

    // As a member it is built before the constructor's body runs, which already needs its asset
    // store.
    World TheWorld;
};

} // namespace

TEST_F(Screens, OnlyTheTopPopupClosesAndABattleWaitsForTheLast) {
    EnterBattle();
    const Handle<UI_Popup> lower = Open();
    const Handle<UI_Popup> upper = Open();
    EXPECT_GT(upper->GetNode().Get<Canvas>()->SortOrder, lower->GetNode().Get<Canvas>()->SortOrder);

    // The lower popup is not on top, so its request is ignored and the count stays at 2. The same
    // call works further down, once the upper one has closed.
    lower->ClosePopupUI();
    EXPECT_EQ(Managers::UI().GetPopupCount(), 2);
    upper->ClosePopupUI();
    EXPECT_EQ(Clock::TimeScale(), 0);

    // The shop's flag holds the clock as well. With the last popup closed and the flag still set,
    // the scale stays 0; clearing the flag is what starts time again.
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
    // Unlike ClosePopupUI, this removes a popup that lies under another. The count of 0 further
    // down shows that no entry of it stays behind, which would keep the battle stopped.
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
    // At 1.5 seconds the change is still under way, and at 3.5 it is over. The popup opened in
    // between has to go with it, or its hold on the clock would carry over into the new scene.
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
    // The temporary owner dies at the end of this statement, before any frame has passed, so its
    // callback must not run. The missing key does get an answer, a null that is noted as false,
    // which leaves true and false in the order of the requests.
    Managers::Resource().LoadAsync<Template>(Object(), "Cell", note);
    EXPECT_TRUE(found.empty());
    RunSeconds(0.1f);
    EXPECT_THAT(found, ElementsAre(true, false));
}

TEST_F(Screens, MissingTemplatesAndTextsAreNamed) {
    const ErrorLines errors;
    EXPECT_EQ(Managers::UI().ShowPopupUI<UI_Popup>("Nowhere"), nullptr);
    EXPECT_EQ(Managers::UI().GetPopupCount(), 0);
    EXPECT_EQ(Managers::GetText("NoSuchText"), "");
    EXPECT_THAT(errors, ElementsAre("Failed to load template : Nowhere", HasSubstr("NoSuchText")));
}

TEST_F(Screens, AChildThatIsMissingOrHiddenBindsToNothingAndTheRestOfTheScreenWorks) {
    const LogLines lines;
    const ErrorLines errors;
    auto& popup = *Managers::UI().ShowPopupUI<BrokenPopup>("Popup");
    // Inside is active itself but sits under Hidden, and that is enough to keep it from binding.
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"Failed to bind(Hidden)", "Failed to bind(Absent)", "Failed to bind(Inside)"}));
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("bind(Present)"))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("bind(Shown)"))));
    // Binding an enumeration again is refused, and the first binding stays.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("twice")));
    EXPECT_FALSE(popup.Init());

    using Objects = BrokenPopup::Objects;
    using Texts = BrokenPopup::Texts;
    EXPECT_EQ(popup.TryGetObject(Objects::Present), popup.GetNode().Find("Present"));
    EXPECT_EQ(popup.TryGetObject(Objects::Hidden), nullptr);
    EXPECT_EQ(popup.TryGetObject(Objects::Absent), nullptr);
    EXPECT_EQ(popup.TryGet<Label>(Texts::Inside), nullptr);
    // 7 lies beyond the three values of the enumeration; the lookup has to answer null here too.
    EXPECT_EQ(popup.TryGetObject(static_cast<Objects>(7)), nullptr);

    // Writing to what is missing changes nothing in sight; what is there still answers.
    popup.GetText(Texts::Absent).SetText("Lost");
    popup.GetText(Texts::Inside).SetText("Lost");
    popup.GetObject(Objects::Absent).SetActive(true);
    popup.GetText(Texts::Shown).SetText("Kept");
    RunFrame();
    EXPECT_EQ(popup.GetNode().Find("Shown")->Get<Label>()->Text(), "Kept");
    EXPECT_EQ(popup.GetNode().Find("Inside")->Get<Label>()->Text(), "");
    // The template has no such node, so one was made along the way. It takes the writes and stays
    // out of sight even after SetActive(true).
    const Node* absent = popup.GetNode().Find("Absent");
    EXPECT_TRUE(absent && !absent->IsActiveInTree());
}

// A card is made with its face hidden, filled, and shown in the same frame: the marks that it filled stay as filled,
// and one that nobody touched hides itself as it is first shown.
TEST_F(Screens, MarksInsideAHiddenPartStayAsTheScreenFilledThem) {
    AddTemplate("Dealt", "<Node><Node name='Face'><With.HiddenOnceBound/>"
                         "<Node name='Badge'><With.HiddenOnceBound/></Node></Node>"
                         "<Node name='Spare'><With.HiddenOnceBound/></Node></Node>");
    Node& list = Node::Create("List");
    Node& card = *Managers::Resource().Instantiate("Dealt", &list);
    Node& face = *card.Find("Face");
    ASSERT_FALSE(face.IsActive());
    // This has to come before the face is shown. Spare carries the same component but gets no such
    // call, and so it hides at its first showing.
    card.Find("Badge")->SetActive(true);
    face.SetActive(true);
    RunFrame();
    EXPECT_TRUE(card.Find("Badge")->IsActiveInTree());
    EXPECT_FALSE(card.Find("Spare")->IsActive());
}

TEST_F(Screens, APooledCellComesBackOnceAndWithoutItsTweens) {
    Node& list = Node::Create("List");
    Node& cell = Managers::UI().MakeSubItem<UI_Base>(list, "Cell")->GetNode();
    const Tween fade = Tween::Scale(cell, Vec2(0), 1);
    Extension::DestroyChilds(list);
    // The cell already went back to the pool with DestroyChilds. This second release must not
    // enter it twice, or both calls of Instantiate at the end would give the same node. Destroying
    // the list afterwards must not take the pooled cell along.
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
    // Comes 0.9 seconds into the running change and is ignored, while the first scene is still
    // alive.
    Managers::Scene().LoadScene(Define::Scene::GameScene);
    EXPECT_TRUE(first);

    // Now 2.0 seconds in: the old scene is gone and the bar stands near 0.6. The next step ends at
    // 2.8, when the loading screen has left.
    RunSeconds(1.1f);
    EXPECT_FALSE(first);
    EXPECT_NEAR(TheWorld.FindComponent<Slider>()->Value(), 0.6f, 0.02f);
    RunSeconds(0.8f);
    EXPECT_TRUE(Managers::Scene().CurrentScene());
    EXPECT_FALSE(Managers::Scene().IsChangingScene() || TheWorld.FindNode("LoadingObject"));
}

TEST_F(Screens, ALoadingScreenWithoutItsPartsSaysSoAndTheSceneStillChanges) {
    // Replaces the fixture's template under the same key, so each part that the loading screen
    // looks for is missing.
    AddTemplate("LoadingManager", "<Node/>");
    EXPECT_THAT(
        ChangeLobby(),
        testing::IsSupersetOf({"LoadingManager: loadingPanel is null.", "LoadingManager: progressBar is null.",
                               "LoadingManager: progressText is null.", "LoadingManager.Show: loadingPanel is null."}));
}

TEST_F(Screens, WithoutTheLoadingScreensTemplateTheSceneStillChanges) {
    // An asset of another kind under its key: there is no such template to make.
    World::Get<AssetStore>().AddBytes({.key = "LoadingManager", .type = "font"}, "{}");
    EXPECT_THAT(ChangeLobby(), testing::IsSupersetOf({"Failed to load template : LoadingManager",
                                                      "LoadingManager.Show: loadingPanel is null."}));
}

TEST(SceneChanges, TheGameStartsInTheDownloadSceneAndEachSceneComesBehindTheLoadingScreenWithItsMusic) {
    Playtest game;
    const auto scene = [] { return World::Get<SceneLoader>().ActiveScene(); };
    const auto music = [] {
        // Only a channel that is playing gives its clip's key; a clip that is assigned but stopped
        // does not count.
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

TEST(BattleScreens, APopupLiesAboveTheBattleDisplaySoThatNoneOfItsButtonsCanBeTappedThroughIt) {
    Playtest game{{.Scene = ""}};
    BattleStaging::Start(game, 1);
    BattleStaging::Calm();
    game.WaitUntilGone("SceneChangeAnimation_Out");
    const Canvas& display = *game.WaitFor("UI_GameScene").Get<Canvas>();
    game.Tap("TotalDamageButton");
    UI_Popup* statistics = Managers::UI().TopShownPopup();
    ASSERT_TRUE(statistics);
    EXPECT_GT(statistics->GetNode().Get<Canvas>()->SortOrder, display.SortOrder);

    for (const char* button : {"PauseButton", "GuideButton", "TotalDamageButton"}) {
        const Vec2 place = RectTransform::Of(*Playtest::Find(button)).ScreenRect().Center();
        // The hit test must land inside the popup at the centre of each battle button, whatever
        // part of the popup lies there.
        const Node* hit = World::Get<PointerRouter>().HitTest(place);
        EXPECT_TRUE(hit && hit->IsInside(statistics->GetNode())) << button;
    }
    game.TapPixel(RectTransform::Of(*Playtest::Find("PauseButton")).ScreenRect().Center());
    game.Run(0.5f);
    // The tap may close the statistics popup or leave it open, so 0 and 1 are both fine; what must
    // not happen is that the pause popup opens.
    EXPECT_LE(Managers::UI().GetPopupCount(), 1);
    EXPECT_EQ(Playtest::Find("UI_PausePopup"), nullptr);
}
